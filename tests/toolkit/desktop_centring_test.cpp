#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <algorithm>

#include "toolkit/qt/desktop_centring.h"
#include "waiting.h"

namespace {

// What a window manager does to a fixed-size window while it comes up: it
// puts a frame around it, in steps, and the window system reports the
// window's moves, some of them after the program has moved it again. The
// test plays the window manager and the window system.
class Managed {
 public:
  Managed() {
    window_.setFixedSize(240, 120);
    window_.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_)) << "the window did not come up";
    // Where the toolkit put the window before it is centred.
    window_.setGeometry(QRect(QPoint(7, 9), window_.size()));
    tk_test::Settle();
    centring_.Place(window_);
  }

  QPoint At() const { return window_.geometry().topLeft(); }

  // The client area's place that puts the frame at the desktop's centre.
  QPoint Centred() const {
    const QRect desktop = QGuiApplication::primaryScreen()->geometry();
    const QSize outer = window_.size().grownBy(frame_);
    return desktop.topLeft() + QPoint(std::max(0, (desktop.width() - outer.width()) / 2) + frame_.left(),
                                      std::max(0, (desktop.height() - outer.height()) / 2) + frame_.top());
  }

  void Frame(QMargins frame) {
    frame_ = frame;
    centring_.FrameMayHaveChanged(window_);
  }

  // The window system reports that the window stands at `at`.
  void ReportedAt(QPoint at) {
    window_.setGeometry(QRect(at, window_.size()));
    centring_.Moved(window_, true);
  }

  void Hide() {
    window_.hide();
    centring_.Stop();
  }

  void ShowAgain() {
    centring_.ComeBack(window_);
    window_.show();
  }

 private:
  QMargins frame_;
  QWidget window_;
  tk::detail::DesktopCentring centring_{[this](const QWidget&) { return frame_; }};
};

const QMargins kPartFrame(0, 0, 2, 21);
const QMargins kWholeFrame(1, 20, 1, 1);

TEST(DesktopCentring, TheFrameIsFollowedThroughLateReportsOfEarlierPlaces) {
  Managed managed;
  const QPoint bare = managed.At();
  ASSERT_EQ(bare, managed.Centred()) << "centred without a frame";
  // Reported only after the centring: where the toolkit had put it.
  managed.ReportedAt(QPoint(7, 9));
  managed.Frame(kPartFrame);
  const QPoint part = managed.At();
  ASSERT_EQ(part, managed.Centred()) << "centred with the part of the frame known";
  managed.ReportedAt(bare);
  managed.ReportedAt(part);

  managed.Frame(kWholeFrame);
  EXPECT_EQ(managed.At(), managed.Centred()) << "centred with the whole frame";
}

TEST(DesktopCentring, AMoveToAPlaceTheWindowHasNotHadIsTheUsersAndStays) {
  Managed managed;
  const QPoint moved = managed.At() + QPoint(31, 17);
  managed.ReportedAt(QPoint(7, 9));
  managed.ReportedAt(moved);

  managed.Frame(kWholeFrame);
  EXPECT_EQ(managed.At(), moved) << "it stays where the user put it";
}

TEST(DesktopCentring, AHiddenWindowIsNoLongerFollowed) {
  Managed managed;
  const QPoint centred = managed.At();
  managed.Hide();

  managed.Frame(kWholeFrame);
  EXPECT_EQ(managed.At(), centred) << "it comes up again where it was";
}

// The window system's late report of where the window stood before the
// frame came put it back there in Qt's eyes (the editor came back from the
// player 9 pixels higher, where a window without a frame is centred).
TEST(DesktopCentring, AWindowShownAgainStandsWhereItStoodThoughALateReportSaidOtherwise) {
  Managed managed;
  const QPoint bare = managed.At();
  managed.Frame(kWholeFrame);
  const QPoint framed = managed.At();
  ASSERT_NE(framed, bare);
  managed.ReportedAt(bare);
  ASSERT_EQ(managed.At(), bare) << "Qt takes the report as it comes";
  managed.Hide();
  managed.ShowAgain();
  EXPECT_EQ(managed.At(), framed);
}

TEST(DesktopCentring, AWindowShownAgainStandsWhereTheUserLastMovedIt) {
  Managed managed;
  const QPoint first = managed.At() + QPoint(31, 17);
  managed.ReportedAt(first);
  managed.Hide();
  managed.ShowAgain();
  EXPECT_EQ(managed.At(), first);
  const QPoint second = first + QPoint(-5, 40);
  managed.ReportedAt(second);
  managed.Hide();
  managed.ShowAgain();
  EXPECT_EQ(managed.At(), second);
}

}  // namespace
