// Telling the player something: a message box, awaited without a nested event loop.
#include "spine/Messages.h"

#include <functional>

namespace tumblor {

Task TellPlayer(Scheduler& scheduler, Windowing& windowing, std::string text) {
    std::function<void(std::function<void(bool)>)> open =
        [&windowing, &text](const std::function<void(bool)>& done) {
            windowing.ShowCriticalMessage("Tumblor", text, [done] { done(true); });
        };
    co_await scheduler.External<bool>(std::move(open));
}

}  // namespace tumblor
