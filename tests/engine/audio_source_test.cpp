// AudioSource: a player made by role, stopped with its element.
#include "engine/audio_source.h"
#include "engine/component_registry.h"
#include "engine/describe.h"
#include "engine/element.h"
#include "tests/engine/engine_fixture.h"

namespace quorp::engine_test {
namespace {

// Players are recorded in the order they are made, so players[0] belongs to the music source and
// players[1] to the source left with its default role.
TEST_F(EngineTest, AudioSourcePlayerFollowsItsRoleAndStopsWithItsElement) {
    Element& screen = Add("Screen");
    auto music = std::make_unique<AudioSource>();
    music->role = "music";
    // Attach adds and awakens in one step, which would leave no moment to set the role before
    // Awake runs.
    static_cast<AudioSource&>(screen.AddComponent(std::move(music))).Awake();
    AudioSource& effects = Attach<AudioSource>(screen);
    ASSERT_EQ(services.audio.players.size(), 2u);
    EXPECT_EQ(services.audio.players[0]->role, AudioRole::Music);
    EXPECT_EQ(services.audio.players[1]->role, AudioRole::Effects);

    screen.GetComponent<AudioSource>()->Play();
    effects.Play();
    engine.Destroy(screen);
    EXPECT_TRUE(services.audio.players[0]->playing);  // until the frame ends
    RunFrames(1);
    // FakePlayer clears this flag only in Stop, so merely dropping the player would leave it true.
    // The records are shared with FakeAudio and can still be read here.
    EXPECT_FALSE(services.audio.players[0]->playing);
    EXPECT_FALSE(services.audio.players[1]->playing);
}

TEST_F(EngineTest, EngineComponentsAreRegistered) {
    ComponentRegistry engineClasses;
    RegisterEngineComponents(engineClasses);
    const ComponentClass* audioSource = engineClasses.Find("AudioSource");
    ASSERT_NE(audioSource, nullptr);
    EXPECT_NE(audioSource->FindField("role"), nullptr);
}

}  // namespace
}  // namespace quorp::engine_test
