// Looks at a screenshot: its size, how many colours it has, and optionally how
// bright a region is.
//
//   liege-png-check FILE WIDTH HEIGHT [MIN_COLOURS]
//   liege-png-check FILE WIDTH HEIGHT MIN_COLOURS X Y W H MIN_BRIGHT MAX_BRIGHT ...
//
// Exits 0 when the picture is as asked, 1 with a message when not.
#include <stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

int main(int argc, char** argv) {
  if (argc < 4 || (argc > 5 && (argc - 5) % 6 != 0)) {
    std::fprintf(stderr, "usage: %s FILE WIDTH HEIGHT [MIN_COLOURS [X Y W H MIN MAX]...]\n", argv[0]);
    return 2;
  }
  int w = 0, h = 0, channels = 0;
  unsigned char* pixels = stbi_load(argv[1], &w, &h, &channels, 4);
  if (!pixels) {
    std::fprintf(stderr, "%s: not a picture (%s)\n", argv[1], stbi_failure_reason());
    return 1;
  }
  const int wantW = std::atoi(argv[2]), wantH = std::atoi(argv[3]);
  int status = 0;
  if (w != wantW || h != wantH) {
    std::fprintf(stderr, "%s: %dx%d, expected %dx%d\n", argv[1], w, h, wantW, wantH);
    status = 1;
  }
  std::set<unsigned> colours;
  for (int i = 0; i < w * h; ++i) {
    const unsigned char* p = pixels + 4 * i;
    colours.insert(static_cast<unsigned>(p[0]) << 16 | static_cast<unsigned>(p[1]) << 8 | p[2]);
  }
  const std::size_t minColours = argc > 4 ? static_cast<std::size_t>(std::atoi(argv[4])) : 2;
  if (colours.size() < minColours) {
    std::fprintf(stderr, "%s: only %zu colours, expected at least %zu\n", argv[1], colours.size(), minColours);
    status = 1;
  }
  for (int a = 5; a + 5 < argc; a += 6) {
    const int x0 = std::atoi(argv[a]), y0 = std::atoi(argv[a + 1]), rw = std::atoi(argv[a + 2]),
              rh = std::atoi(argv[a + 3]);
    const double lo = std::atof(argv[a + 4]), hi = std::atof(argv[a + 5]);
    double sum = 0;
    long n = 0;
    for (int y = y0; y < y0 + rh && y < h; ++y)
      for (int x = x0; x < x0 + rw && x < w; ++x) {
        const unsigned char* p = pixels + 4 * (y * w + x);
        sum += (0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]) / 255.0;
        ++n;
      }
    const double mean = n > 0 ? sum / static_cast<double>(n) : -1;
    if (mean < lo || mean > hi) {
      std::fprintf(stderr, "%s: region %d,%d %dx%d has brightness %.3f, expected %.3f..%.3f\n", argv[1], x0, y0, rw, rh,
                   mean, lo, hi);
      status = 1;
    }
  }
  stbi_image_free(pixels);
  if (status == 0) std::printf("%s: %dx%d, %zu colours\n", argv[1], w, h, colours.size());
  return status;
}
