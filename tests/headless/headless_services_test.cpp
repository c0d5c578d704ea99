#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <set>

#include "platform/headless/headless_audio.h"
#include "platform/headless/headless_clock.h"
#include "platform/headless/headless_packaged_files.h"
#include "platform/headless/recording_notifications.h"
#include "platform/headless/seeded_chance.h"
#include "platform/headless/wav_length.h"
#include "tests/headless/sample_session.h"

namespace quorp {
namespace {

using testing::SampleSession;

// WAVE numbers are little-endian, so the lowest byte goes first: 8000 (0x1F40) is stored as 40 1F
// 00 00.
void PutU32(Bytes& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void PutTag(Bytes& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// A WAVE file: an optional extra chunk of `extraSize` bytes before "fmt ", then `dataSize` bytes.
Bytes Wav(std::uint32_t byteRate, std::uint32_t dataSize, std::uint32_t extraSize = 0,
          bool withFormat = true) {
    Bytes out;
    PutTag(out, "RIFF");
    // The RIFF size is left at 0, so a reader of these files cannot rely on it.
    PutU32(out, 0);
    PutTag(out, "WAVE");
    if (extraSize > 0) {
        PutTag(out, "LIST");
        PutU32(out, extraSize);
        // Chunks are padded to an even length, and the size field does not count the pad byte: a
        // size of 3 is followed by 4 bytes. A reader that ignored this would look for the next
        // chunk one byte too early.
        out.insert(out.end(), extraSize + (extraSize & 1), 0);
    }
    if (withFormat) {
        PutTag(out, "fmt ");
        PutU32(out, 16);
        // Format tag 1 (PCM) and one channel, both little-endian; the remaining fields stay 0.
        const std::uint8_t format[16] = {1, 0, 1, 0};
        out.insert(out.end(), format, format + 16);
        // The byte rate occupies bytes 8 to 11 of the 16-byte format body, which is where size - 8
        // points once the body has been appended.
        for (int i = 0; i < 4; ++i) out[out.size() - 8 + i] = static_cast<std::uint8_t>(byteRate >> (8 * i));
    }
    PutTag(out, "data");
    PutU32(out, dataSize);
    // 0x80 is silence in 8-bit PCM.
    out.insert(out.end(), dataSize, 0x80);
    return out;
}

TEST(WavLengthSeconds, ReadsTheDataChunkAtTheByteRate) {
    struct Case {
        const char* what;
        Bytes bytes;
        double seconds;  // < 0: refused
    };
    Bytes truncatedData = Wav(8000, 4000);
    // The header still claims 4000 bytes but 2000 remain, so the expected 0.25 s comes from the
    // bytes present: 2000 / 8000.
    truncatedData.resize(truncatedData.size() - 2000);
    Bytes cutHeader = Wav(8000, 100);
    // 12 bytes of RIFF header and 8 of chunk header leave only 10 of the 16 format bytes.
    cutHeader.resize(30);
    const Case cases[] = {
        {"plain", Wav(8000, 2000), 0.25},
        {"after an odd-sized chunk", Wav(16000, 8000, 3), 0.5},
        {"data cut short", truncatedData, 0.25},
        {"header cut inside fmt", cutHeader, -1},
        {"no format chunk", Wav(8000, 100, 0, false), -1},
        {"zero byte rate", Wav(0, 100), -1},
        {"not RIFF", Bytes{'O', 'g', 'g', 'S'}, -1},
        {"empty", Bytes{}, -1},
    };
    for (const Case& c : cases) {
        Result<double> length = WavLengthSeconds(c.bytes);
        // A length is expected exactly when the table's seconds are not negative, and a zero byte
        // rate must be refused rather than divided by.
        ASSERT_EQ(length.ok(), c.seconds >= 0) << c.what;
        if (length.ok()) {
            EXPECT_DOUBLE_EQ(*length, c.seconds) << c.what;
        }
    }
}

TEST(SeededChance, SameSeedSameNumbersAndEveryValueInRange) {
    SeededChance first(7), second(7), other(8);
    std::vector<int> a, b, c;
    std::set<int> seen;
    // With 200 draws over eight values, each of them turns up for this seed, and 8 itself never
    // does: the upper bound is exclusive.
    for (int i = 0; i < 200; ++i) {
        a.push_back(first.shared().Range(0, 8));
        b.push_back(second.shared().Range(0, 8));
        c.push_back(other.shared().Range(0, 8));
        seen.insert(a.back());
    }
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    // An empty or reversed range yields its low end. The last pair spans 4294967295 values, more
    // than an int can hold, so computing high - low in int would overflow.
    const std::pair<int, int> ranges[] = {{5, 5}, {5, 2}, {-3, -2}, {-2147483647 - 1, 2147483647}};
    for (const auto& [low, high] : ranges) {
        const int drawn = first.shared().Range(low, high);
        if (high <= low) {
            EXPECT_EQ(drawn, low);
        } else {
            EXPECT_GE(drawn, low);
            EXPECT_LT(drawn, high);
        }
    }
}

TEST(SeededChance, ClockSeededGeneratorsDifferFromEachOtherButRepeatPerRun) {
    auto draws = [](Random& random) {
        std::vector<int> out;
        for (int i = 0; i < 20; ++i) out.push_back(random.Range(0, 1000));
        return out;
    };
    SeededChance run(1), again(1);
    // Each call makes a new generator, and its numbers depend on the run's seed and on how many
    // were made before it. That is why the second run must ask in the same order to get the same
    // two sequences.
    const auto firstOfRun = draws(*run.NewClockSeeded());
    const auto secondOfRun = draws(*run.NewClockSeeded());
    EXPECT_NE(firstOfRun, secondOfRun);
    EXPECT_EQ(draws(*again.NewClockSeeded()), firstOfRun);
    EXPECT_EQ(draws(*again.NewClockSeeded()), secondOfRun);
}

TEST(HeadlessClock, StartsFixedAndMovesWithTheFrames) {
    HeadlessClock clock;
    const CivilTime start = clock.LocalNow().ToCivil();
    EXPECT_EQ((std::array{start.year, start.month, start.day, start.hour, start.minute, start.second}),
              (std::array{2026, 1, 1, 12, 0, 0}));
    EXPECT_EQ(clock.LocalNow().kind, DateTimeKind::Local);
    // 90 * 60 + 30 frames of 1/60 s make 90.5 s, so the clock should read 12:01:30. The extra half
    // second keeps rounding in the summed steps from landing on 12:01:29.
    for (int frame = 0; frame < 90 * 60 + 30; ++frame) clock.Advance(1.0 / 60);
    const CivilTime later = clock.LocalNow().ToCivil();
    EXPECT_EQ((std::array{later.hour, later.minute, later.second}), (std::array{12, 1, 30}));
}

TEST(HeadlessAudio, RecordsPlaysPerRoleAndReadsClipLengths) {
    testing::TempFolder assets;
    const Bytes wav = Wav(8000, 4000);
    assets.Write("sounds/music1.wav", std::string(wav.begin(), wav.end()));
    assets.Write("sounds/broken.wav", "not a wave");
    FileResources resources(assets.path());
    HeadlessAudio audio(resources);

    const AudioClip music = audio.LoadClip("sounds/music1");
    EXPECT_TRUE(music.valid());
    // 4000 data bytes at 8000 a second.
    EXPECT_FLOAT_EQ(music.length, 0.5f);
    // A clip that is missing or unreadable keeps the name asked for, with length 0, so the caller
    // gets an invalid clip and not a failure.
    for (const char* name : {"sounds/missing", "sounds/broken"}) {
        const AudioClip clip = audio.LoadClip(name);
        EXPECT_EQ(clip.name, name);
        EXPECT_EQ(clip.length, 0);
        EXPECT_FALSE(clip.valid());
    }

    auto musicPlayer = audio.CreatePlayer(AudioRole::Music);
    auto effects = audio.CreatePlayer(AudioRole::Effects);
    effects->Play();  // no clip yet: nothing plays
    EXPECT_FALSE(effects->isPlaying());
    musicPlayer->SetClip(music);
    musicPlayer->Play();
    // An invalid clip is still recorded when played, once per Play, so a log of plays does not
    // depend on the sound files being present.
    effects->SetClip(audio.LoadClip("sounds/missing"));
    effects->Play();
    effects->Play();
    EXPECT_TRUE(musicPlayer->isPlaying());
    musicPlayer->Stop();
    EXPECT_FALSE(musicPlayer->isPlaying());
    audio.Vibrate();
    audio.Vibrate();

    EXPECT_EQ(audio.musicPlays(), std::vector<std::string>{"sounds/music1"});
    EXPECT_EQ(audio.effectPlays(), (std::vector<std::string>{"sounds/missing", "sounds/missing"}));
    EXPECT_EQ(audio.vibrations(), 2);
}

Notification Reminder(int id, double delaySeconds) {
    Notification reminder;
    reminder.id = id;
    reminder.delaySeconds = delaySeconds;
    reminder.callbackData = "Bonus" + std::to_string(id);
    return reminder;
}

TEST(RecordingNotifications, TheNamedNotificationOpensOnlyTheNextStartOrForeground) {
    RecordingNotifications notifications;
    notifications.Schedule(Reminder(0, 82800));
    notifications.Schedule(Reminder(1, 169200));
    // Cancelling empties the pending list but not the history: three were scheduled, and only id
    // 2, added afterwards, is still pending.
    notifications.CancelAll();
    notifications.Schedule(Reminder(2, 259200));
    EXPECT_EQ(notifications.scheduled().size(), 3u);
    ASSERT_EQ(notifications.pending().size(), 1u);
    EXPECT_EQ(notifications.pending()[0].id, 2);
    EXPECT_EQ(notifications.cancels(), 1);

    notifications.AppOpened();
    EXPECT_FALSE(notifications.OpenedBy().has_value());
    // The choice waits for the next AppOpened, which applies it once; the opening after that is an
    // ordinary one again. The id and data are returned as given here, even though reminder 0 was
    // cancelled above.
    notifications.OpenNextThrough({0, "Bonus0 : 12"});
    EXPECT_FALSE(notifications.OpenedBy().has_value());
    notifications.AppOpened();
    ASSERT_TRUE(notifications.OpenedBy().has_value());
    EXPECT_EQ(notifications.OpenedBy()->id, 0);
    EXPECT_EQ(notifications.OpenedBy()->callbackData, "Bonus0 : 12");
    notifications.AppOpened();
    EXPECT_FALSE(notifications.OpenedBy().has_value());
}

std::vector<int> Ids(const std::vector<Notification>& notifications) {
    std::vector<int> ids;
    for (const Notification& n : notifications) ids.push_back(n.id);
    return ids;
}

TEST(RecordingNotifications, RemindersDueAreShownInTheOrderDueAndCancelledOnesNever) {
    HeadlessClock clock;
    RecordingNotifications notifications(clock);
    notifications.Schedule(Reminder(1, 60));
    notifications.Schedule(Reminder(0, 30));
    notifications.Schedule(Reminder(2, 3600));
    // At 59 s only the 30 s reminder is due. One more second reaches 60 exactly, which already
    // counts as due.
    clock.Advance(59);
    notifications.ShowDue();
    EXPECT_EQ(Ids(notifications.shown()), std::vector<int>{0});
    clock.Advance(1);
    notifications.ShowDue();
    EXPECT_EQ(Ids(notifications.shown()), (std::vector<int>{0, 1}));
    EXPECT_EQ(Ids(notifications.pending()), std::vector<int>{2});
    notifications.CancelAll();
    // Far beyond the hour of reminder 2, which would show now if cancelling had not removed it.
    clock.Advance(1e6);
    notifications.ShowDue();
    EXPECT_EQ(Ids(notifications.shown()), (std::vector<int>{0, 1}));
    // Delays counted from the moment of scheduling; one too far for any date never falls due.
    notifications.Schedule(Reminder(3, 10));
    // Far outside what a date can hold, so the due time must be handled without an overflow that
    // could make it look past.
    notifications.Schedule(Reminder(4, 1e300));
    clock.Advance(10);
    notifications.ShowDue();
    EXPECT_EQ(Ids(notifications.shown()), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(Ids(notifications.pending()), std::vector<int>{4});
}

TEST(HeadlessSession, AwayInTheBackgroundShowsTheRemindersThatFallDueAndMovesOnlyRealTime) {
    testing::SampleSession run;
    HeadlessSession& session = run.session;
    session.engine().services().notifications.Schedule(Reminder(0, 23 * 3600));
    session.engine().services().notifications.Schedule(Reminder(1, 47 * 3600));
    session.GoToBackground();
    // Taken before the times are read, so that the differences below come from StayAway alone.
    run.Frames(1);
    const double gameTime = session.engine().time();
    const double realTime = session.engine().realTime();
    // One second short of the first reminder. The next call supplies that second, which shows that
    // separate absences add up.
    session.StayAway(23 * 3600 - 1);
    EXPECT_TRUE(session.notifications().shown().empty());
    session.StayAway(1);
    EXPECT_EQ(Ids(session.notifications().shown()), std::vector<int>{0});
    EXPECT_EQ(session.engine().time(), gameTime);
    EXPECT_DOUBLE_EQ(session.engine().realTime(), realTime + 23 * 3600);
    const CivilTime now = session.clock().LocalNow().ToCivil();
    // The clock starts on 1 January at 12:00, and 23 hours later it is 11:00 on the 2nd.
    EXPECT_EQ((std::array{now.day, now.hour, now.minute}), (std::array{2, 11, 0}));
    session.ComeToForeground();
    run.Frames(1);
    EXPECT_FALSE(session.inBackground());
}

TEST(HeadlessPackagedFiles, AFetchCompletesAmongTheEventsOfALaterFrame) {
    SampleSession sample;
    testing::TempFolder assets;
    assets.Write("pack/easy/lvl1.jpg", "jpeg");
    assets.Write("settings.xml", "<settings/>");
    HeadlessPackagedFiles files(assets.path());
    std::vector<std::string> results;
    auto record = [&results](Result<Bytes> bytes) {
        results.push_back(bytes.ok() ? std::string(bytes->begin(), bytes->end()) : "failed");
    };
    const std::string base = files.streamingAssetsPath();
    EXPECT_EQ(base, "jar:file://" + assets.path().string() + "!/assets");
    files.Fetch(base + "/easy/lvl1.jpg", record);
    files.Fetch(base + "/../settings.xml", record);
    files.Fetch("https://example.com/lvl1.jpg", record);
    // Hands the finished fetches to the engine, which runs the callbacks in a later frame. Refused
    // addresses take the same route, so failures also arrive late and in the order requested.
    files.DeliverTo(sample.session.engine());
    EXPECT_TRUE(results.empty());
    sample.Frames(1);
    EXPECT_EQ(results, (std::vector<std::string>{"jpeg", "failed", "failed"}));
    EXPECT_EQ(files.ReadDirect("easy/lvl1.jpg").ok(), true);
}

TEST(ScriptedAdClient, LoadsFinishAfterTheLatencyUnlessMadeToFail) {
    SampleSession sample;
    ScriptedAdClient& ads = sample.session.ads();
    ads.SetLatency(0.5);
    // The failure goes to the next Load call, so it is the order of the loads below that makes
    // this the first ad's.
    ads.FailNextLoads(1);
    auto failing = ads.CreateInterstitial("unit-i");
    auto loading = ads.CreateInterstitial("unit-i");
    failing->Load(AdRequest{});
    loading->Load(AdRequest{}.AddExtra("npa", "1"));
    // Due 30 frames on: the first frame after that sees it loaded.
    sample.Frames(30);
    EXPECT_FALSE(loading->IsLoaded());
    sample.Frames(1);
    EXPECT_TRUE(loading->IsLoaded());
    EXPECT_FALSE(failing->IsLoaded());

    failing->Show();  // not loaded: nothing shows
    loading->Show();
    // Showing uses up the loaded ad; another Load would be needed before the next show.
    EXPECT_FALSE(loading->IsLoaded());
    ASSERT_EQ(ads.shows().size(), 1u);
    EXPECT_EQ(ads.shows()[0].format, AdFormat::Interstitial);
    // The failed load is recorded as a request too, while the failed ad's Show left no entry in
    // shows.
    ASSERT_EQ(ads.requests().size(), 2u);
    EXPECT_TRUE(ads.requests()[0].extras.empty());
    EXPECT_EQ(ads.requests()[1].extras, (std::vector<std::pair<std::string, std::string>>{{"npa", "1"}}));
    EXPECT_FALSE(ads.EarnReward().ok());  // an interstitial pays nothing
}

TEST(ScriptedAdClient, EarnAndCloseReachTheVideoOnTheNextFrameInOrder) {
    SampleSession sample;
    ScriptedAdClient& ads = sample.session.ads();
    ads.SetLatency(0);
    std::vector<std::string> events;
    std::unique_ptr<RewardedVideo> video = ads.CreateRewardedVideo("unit-r");
    video->OnUserEarnedReward = [&] { events.push_back("earned"); };
    // The game drops the closed video in its handler; the client must cope.
    video->OnAdClosed = [&] {
        events.push_back("closed");
        video.reset();
    };
    // Nothing is on show yet, so closing is an error.
    EXPECT_FALSE(ads.CloseAdOnShow().ok());
    video->Load(AdRequest{});
    sample.Frames(1);
    ASSERT_TRUE(video->IsLoaded());
    video->Show();
    ASSERT_TRUE(ads.EarnReward().ok());
    ASSERT_TRUE(ads.CloseAdOnShow().ok());
    // Both calls only queue their events. The frame delivers them in call order, so the reward
    // arrives before the handler for closing destroys the video.
    EXPECT_TRUE(events.empty());
    sample.Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"earned", "closed"}));
    EXPECT_EQ(video, nullptr);
    EXPECT_FALSE(ads.CloseAdOnShow().ok());
}

TEST(ScriptedAdClient, BannersAreListedWithTheirVisibility) {
    SampleSession sample;
    ScriptedAdClient& ads = sample.session.ads();
    ads.SetLatency(0);
    auto banner = ads.CreateBanner("unit-b");
    banner->Load(AdRequest{});
    // Hidden while still loading, and finishing the load must not make it visible again.
    banner->Hide();
    sample.Frames(1);
    ASSERT_EQ(ads.banners().size(), 1u);
    EXPECT_TRUE(ads.banners()[0].loaded);
    EXPECT_FALSE(ads.banners()[0].visible);
    banner->Show();
    EXPECT_TRUE(ads.banners()[0].visible);
    // Destroying the banner takes it off the client's list, so no entry outlives its object.
    banner.reset();
    EXPECT_TRUE(ads.banners().empty());
}

}  // namespace
}  // namespace quorp
