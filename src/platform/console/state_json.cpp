/*
 * Turns the game state and session into ordered JSON. StateJson hands a JsonVisitor to
 * VisitSaveRecord, which calls it once per saved field in save order. The visitor keeps a stack of
 * objects: Group pushes a fresh nested object so the fields reported inside it land there, then
 * pops it. SessionJson instead builds its object by hand from the options, the startup settings,
 * the balance tables, the two message lists and the army raising set.
 */
#include "platform/console/state_json.hpp"

#include <vector>

#include "core/save_layout.hpp"

namespace liege {
namespace {

class JsonVisitor {
 public:
  explicit JsonVisitor(Json& root) { stack_.push_back(&root); }

  // Top()[name] makes the key if it is new. An index then writes one element; nlohmann pads an
  // array with nulls when it is indexed past its end, so the per-army arrays fill as indices 0, 1,
  // 2 arrive.
  template <class T>
  void Field(const char* name, const T& value, int i = -1, int j = -1) {
    Json& slot = Top()[name];
    if (i < 0) {
      slot = Value(value);
    } else if (j < 0) {
      slot[static_cast<std::size_t>(i)] = Value(value);
    } else {
      slot[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = Value(value);
    }
  }
  // The Long is written whole, not cut to its low 16 bits.
  void Low16(const char* name, Long value) { Top()[name] = value; }
  void Reserved() {}
  // The pointer pushed stays valid because, while it is on the stack, fields are written only into
  // this group or groups nested in it, never into its parent.
  template <class F>
  void Group(const char* name, F&& fields) {
    Json& group = Top()[name];
    // Reset to an empty object first, so a group with no fields still shows as {} rather than
    // null.
    group = Json::object();
    stack_.push_back(&group);
    fields();
    stack_.pop_back();
  }

 private:
  Json& Top() { return *stack_.back(); }
  static Json Value(bool v) { return v; }
  static Json Value(Byte v) { return static_cast<int>(v); }
  static Json Value(Integer v) { return static_cast<int>(v); }
  static Json Value(Long v) { return v; }
  static Json Value(Single v) { return static_cast<double>(v); }

  std::vector<Json*> stack_;
};

// Copies a fixed-size array into a JSON array, element by element, in order.
template <class T, std::size_t N>
Json Array(const std::array<T, N>& values) {
  Json out = Json::array();
  for (const T& v : values) out.push_back(v);
  return out;
}

}  // namespace

Json StateJson(const GameState& state) {
  Json root = Json::object();
  JsonVisitor visitor(root);
  VisitSaveRecord(visitor, state);
  return root;
}

Json SessionJson(const Session& session) {
  const InGameOptions& o = session.Options;
  const StartupSettings& s = session.Startup;
  const BalanceTables& t = session.Tables;
  Json tables{
      {"WoodInfo", Array(t.WoodInfo)},
      {"StoneInfo", Array(t.StoneInfo)},
      {"OreInfo", Array(t.OreInfo)},
      {"CropsInfo", Array(t.CropsInfo)},
      {"CattleInfo", Array(t.CattleInfo)},
      {"WeaponInfo", Json::array()},
      {"BuildingInfo", Json::array()},
      {"GuardCost", t.GuardCost},
      {"ScoutCost", t.ScoutCost},
      {"AssassinCost", t.AssassinCost},
      {"TradeMinDiplo", t.TradeMinDiplo},
  };
  // Weapon and building entries are arrays themselves, so each one becomes a nested array in the
  // list made empty above.
  for (const auto& weapon : t.WeaponInfo) tables["WeaponInfo"].push_back(Array(weapon));
  for (const auto& building : t.BuildingInfo) tables["BuildingInfo"].push_back(Array(building));
  Json messages{{"MsgCount1", session.Messages.counts[0]}, {"MsgCount2", session.Messages.counts[1]}};
  for (int list = 0; list < 2; ++list) {
    Json entries = Json::array();
    // Only the first `counts` entries of each list are shown; with a count of 0, or below it, the
    // list is [].
    for (int k = 0; k < session.Messages.counts[static_cast<std::size_t>(list)]; ++k)
      entries.push_back(session.Messages.entries[static_cast<std::size_t>(list)][static_cast<std::size_t>(k)]);
    messages[list == 0 ? "List1" : "List2"] = entries;
  }
  // The raising set of the army and split screens; empty while they are closed.
  const ArmyRaising& r = session.Raising;
  Json soldiers = Json::array();
  // All 14 soldier slots are always listed, even while the raising screens are closed and the
  // counts are empty.
  for (int slot = 0; slot < 14; ++slot) soldiers.push_back(r.Soldiers.Count(slot));
  const Json raising{{"TempTotal", r.Total},
                     {"SelectedSoldierType", r.SelectedSoldierType},
                     {"Place", r.Place},
                     {"Soldiers", soldiers}};
  return Json{
      {"Difficulty", session.Difficulty},
      {"ScaleForms", session.ScaleForms},
      {"SoundsOn", session.SoundsOn},
      {"GraphicsDir", session.GraphicsDir},
      {"RulesActive", session.RulesActive},
      {"NoScreenEffects", s.NoScreenEffects()},
      {"AnimatedPointer", s.AnimatedPointer()},
      {"NoSound", s.NoSound()},
      {"ColourDepth", s.ColourDepth()},
      {"MapAnim", o.MapAnim},
      {"DeleteMsg", o.DeleteMsg},
      {"DisableMsgS", o.DisableMsgS},
      {"Trooper", o.Trooper},
      {"Walk", o.Walk},
      {"Tooltip", o.Tooltip},
      {"AutoCalc", o.AutoCalc},
      {"Music", o.Music},
      {"AutoSave", o.AutoSave},
      {"AnimatedS", o.AnimatedS},
      {"MusicVolume", o.MusicVolume},
      {"SoundVolume", o.SoundVolume},
      {"ShowMessagesAfterTurn", o.ShowMessagesAfterTurn != 0},
      {"ScrollDirection", session.ScrollDirection},
      {"ScrollSpeed", session.ScrollSpeed},
      {"LeaderShown", session.LeaderShown},
      {"MsgMode", session.MsgMode},
      {"MapClickMode", session.MapClickMode},
      {"AttackingEnemyArmy", session.AttackingEnemyArmy},
      {"Raising", raising},
      {"Messages", messages},
      {"Tables", tables},
  };
}

}  // namespace liege
