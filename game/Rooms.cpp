// The rooms wired together: each is handed its parts of the machine, the spine and the rooms it
// calls.
#include "game/Rooms.h"

namespace tumblor {

// Builds the rooms in the order the struct declares them, so a room handed to a later one, such as
// data and highScores to settings, already exists. They work on the one Machine passed in. The
// evaluation reaches coins through a lambda holding this, so a Rooms must stay at its address,
// which the deleted copy operations ensure.
Rooms::Rooms(Machine& m, const Spine& spine, Menus& menus, const Services& sv,
             std::function<Task()> quit)
    : themes(m, spine.canvas, menus, sv.files, sv.windowing, spine.scheduler),
      highScores(m, m, spine.canvas, sv.clock),
      settings(m, data, highScores, menus, sv.settings),
      money(m, m, spine.canvas, spine.scheduler),
      holdButtons(m, m, spine.canvas, spine.sound),
      hint(m, spine.canvas),
      spin(m, spine, sv.random, sv.clock),
      stats(m, spine.canvas, spine.scheduler, sv.clock),
      maniaPeriod(m, spine, menus, sv.windowing, sv.random, sv.clock),
      coins(m, spine, {money, holdButtons, themes, std::move(quit)}, menus, sv.windowing),
      evaluation(m, spine, {money, maniaPeriod, [this] { coins.CreditUsed(); }}, sv.random),
      dispatch(m, spine),
      config(m, spine, data, highScores, sv.windowing),
      help(m, sv.files, sv.windowing, spine.scheduler),
      view(m, menus, sv.windowing),
      payTable(m, spine.canvas, sv.windowing),
      tips(m, sv.windowing),
      narrator(m, sv.clock) {}

}  // namespace tumblor
