#include "game_over_fixture.hpp"

#include "engine/video/mp4_probe.hpp"

namespace sprigel {
namespace {

using testing::GameOverRun;
using testing::NearColour;
using testing::ProbeVideo;

struct GameOverVideoRun : GameOverRun {
  // The card with the recap of a friend (red), a partner (green) and the death (yellow) on screen.
  OverlayGameOver* OpenRecap(GameOverRequest request) {
    AddPolaroid("friend.jpg", RelationshipType::Friends, 10, 0xFF0000);
    AddPolaroid("partner.jpg", RelationshipType::Partner, 20, 0x00FF00);
    OverlayGameOver* card = Open(std::move(request));
    if (card == nullptr) return nullptr;
    Click(card, "btResumen");
    if (!RunUntil([&] { return Recap()->gameObject().activeSelf() && card->ButtonsEnabled(); }, 5.0f))
      return nullptr;
    return card;
  }
  OverlayPopupOkKo* Popup() const { return dynamic_cast<OverlayPopupOkKo*>(Top()); }
};

TEST_F(GameOverVideoRun, SavingTheRecapWritesItsVideoWhileTheGameGoesOnAndOffersTheFolder) {
  OverlayGameOver* card = OpenRecap(Request());
  ASSERT_NE(card, nullptr);
  Click(card, "btGuardar");
  ASSERT_TRUE(RunUntil([&] { return dynamic_cast<OverlayWaiting*>(Top()) != nullptr; }, 2.0f));
  auto* waiting = dynamic_cast<OverlayWaiting*>(Top());
  // Frames keep coming while the worker encodes, and the waiting card tells how far it is.
  int frames = 0;
  bool progressShown = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        ++frames;
        if (main->overlays().back() == waiting && waiting->txtMessage->text().ends_with("%"))
          progressShown = true;
        return Popup() != nullptr && Popup()->ButtonsEnabled();
      },
      120.0f));
  EXPECT_TRUE(progressShown);
  EXPECT_GT(frames, 30);
  EXPECT_FALSE(Recap()->gameObject().activeSelf());
  EXPECT_TRUE(card->goButtons->activeSelf());

  const std::filesystem::path file = videos.path() / "Videos" / "sprigel free life 2027-01-03.mp4";
  EXPECT_EQ(Popup()->txtMessage->text(), "Your life's video is saved in:\n" + file.string());
  EXPECT_EQ(TextOf(Popup()->txtBtOk), "Open folder");
  const auto video = ProbeVideo(file);
  ASSERT_TRUE(video.has_value());
  EXPECT_EQ(video->codec, "h264");
  EXPECT_EQ(video->width, 1080);
  EXPECT_EQ(video->height, 1080);
  EXPECT_NEAR(video->framesPerSecond, 60.0, 0.01);
  EXPECT_FALSE(video->hasAudio);
  // Pictures at 0, 1.5 and 3 s; the last once more at 5.5 s, where the video ends.
  EXPECT_NEAR(video->durationSeconds, 5.5 + 1.0 / 60, 0.02);
  ASSERT_EQ(video->frames.size(), 331u);
  for (const auto& frame : video->frames) {
    const std::uint32_t want = frame.index < 90 ? 0xFF0000 : frame.index < 180 ? 0x00FF00 : 0xFFD800;
    EXPECT_TRUE(NearColour(frame.centre, want)) << "frame " << frame.index;
    EXPECT_EQ(frame.key, frame.index % 120 == 0) << "frame " << frame.index;
  }

  Click(Popup(), "btOk");
  Run(0.6f);
  EXPECT_EQ(openedUrls, (std::vector<std::string>{FolderUrl(file.parent_path())}));
  EXPECT_TRUE(card->ButtonsEnabled());
  EXPECT_TRUE(std::filesystem::exists(file));  // the player's to keep
  EXPECT_NE(std::find(logs.begin(), logs.end(), "Saved recording to: " + file.string()), logs.end());

  // A second video of the same day does not replace the first.
  Click(card, "btResumen");
  ASSERT_TRUE(RunUntil([&] { return Recap()->gameObject().activeSelf() && card->ButtonsEnabled(); }, 5.0f));
  Click(card, "btGuardar");
  ASSERT_TRUE(RunUntil([&] { return Popup() != nullptr && Popup()->ButtonsEnabled(); }, 120.0f));
  EXPECT_TRUE(std::filesystem::exists(videos.path() / "Videos" / "sprigel free life 2027-01-03 (2).mp4"));
}

TEST_F(GameOverVideoRun, AFailedRecordingLeavesNoFileClosesTheWaitAndSaysSo) {
  // The videos folder cannot be made: a file stands in its place.
  std::ofstream(videos.path() / "Videos") << "in the way";
  life.gameMode = GameMode::Mission;
  GameOverCard booked;
  booked.missionId = 3;
  OverlayGameOver* card = OpenRecap(Request(booked));
  ASSERT_NE(card, nullptr);
  Click(card, "btGuardar");
  ASSERT_TRUE(RunUntil([&] { return Popup() != nullptr && Popup()->ButtonsEnabled(); }, 30.0f));
  EXPECT_EQ(Popup()->txtMessage->text(), "The video could not be saved.");
  for (HMScreen* overlay : main->overlays()) EXPECT_EQ(dynamic_cast<OverlayWaiting*>(overlay), nullptr);
  EXPECT_TRUE(std::filesystem::is_regular_file(videos.path() / "Videos"));
  Click(Popup(), "btOk");
  Run(0.6f);
  EXPECT_TRUE(card->ButtonsEnabled());
  EXPECT_TRUE(card->goButtons->activeSelf());
}

}  // namespace
}  // namespace sprigel
