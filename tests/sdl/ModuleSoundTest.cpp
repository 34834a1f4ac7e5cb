// The program's sound device, loaded from its module when the game first opens it.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdlib>
#include <string>

#include "app/ModuleSound.h"

namespace tumblor {
namespace {

constexpr int Pay = 10;  // a cue number

TEST(ModuleSound, OpensFromTheModuleAtTheFirstOpeningAndPlaysThroughIt) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    app::ModuleSound sound(TUMBLOR_TEST_SOUND_MODULE);
    // Before the first opening nothing of SDL is there, and what the game asks for is kept.
    sound.Attach(0);
    sound.SetVolume(40);
    sound.Play(Pay);
    EXPECT_EQ(sound.Open(), 0);
    EXPECT_EQ(sound.Open(), 0) << "a second opening changes nothing";
    sound.Load(Pay, "/nonexistent/Pay.wav");  // a cue that cannot load stays silent
    sound.Play(Pay);
    sound.PlayLoop(Pay);
    sound.StopLoop(Pay);
    sound.Close();
}

TEST(ModuleSound, AModuleThatIsNotThereIsADeviceThatDoesNotOpen) {
    app::ModuleSound sound("/nonexistent/tumblor-sound.so");
    testing::internal::CaptureStderr();
    EXPECT_EQ(sound.Open(), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Tumblor: no sound:"), std::string::npos) << said;
    EXPECT_NE(said.find("/nonexistent/tumblor-sound.so"), std::string::npos) << said;
    // Every call after it is harmless and the game plays on without sound.
    sound.Load(Pay, "Pay.wav");
    sound.Play(Pay);
    sound.PlayLoop(Pay);
    sound.StopLoop(Pay);
    sound.SetVolume(50);
    EXPECT_EQ(sound.Open(), 1);
    sound.Close();
}

}  // namespace
}  // namespace tumblor
