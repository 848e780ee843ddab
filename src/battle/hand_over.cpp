/*
 * Reads the battle set-up from the game folder and unpacks it, and writes the packed result
 * followed by the status text. The status is never written when writing the result reports a
 * problem.
 */
#include "battle/hand_over.hpp"

namespace liege::battle {

SetupRead ReadSetup(const GameDir& dir) {
  SetupRead read;
  const std::string name = DisplayName(kBattleSetupFile);
  if (std::string problem = dir.ReadFile(kBattleSetupFile, read.bytes, kBattleFileLimit); !problem.empty()) {
    read.error = std::move(problem);
    return read;
  }
  // read.bytes stays filled even when unpacking fails, and the message uses the file's display
  // name.
  BattleFileRead<BattleSetup> unpacked = UnpackBattleSetup(read.bytes, name);
  if (!unpacked.value) {
    read.error = std::move(unpacked.error);
    return read;
  }
  read.setup = std::move(unpacked.value);
  return read;
}

std::string WriteOutcome(const GameDir& dir, const BattleResult& result) {
  if (std::string problem = dir.WriteFile(kBattleResultFile, PackBattleResult(result)); !problem.empty())
    return problem;
  const std::string status = StatusText(kBattleStatusDone);
  return dir.WriteFile(kBattleStatusFile,
                       std::span(reinterpret_cast<const std::uint8_t*>(status.data()), status.size()));
}

}  // namespace liege::battle
