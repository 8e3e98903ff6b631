/*
 * Tests the window's START: the buttons' captions and fonts, the footer frame and lines, the
 * refusal of a second menu, the set-up program run when a font is missing, and that a failure
 * during START still leaves the window shown and enabled.
 */
#include "menivo/window_start.hpp"

#include <gtest/gtest.h>

#include <QWidget>

#include "menivo/layout.hpp"
#include "menivo/tests/menu_fixture.hpp"
#include "ui/single_instance.hpp"

using namespace morvane;
using namespace morvane::menivo;
using morvane::menivo::testing::MenuFixture;
namespace fs = std::filesystem;
using text::Sjis;

namespace {
using WindowStart = MenuFixture;

bool shown(const Menu& menu) { return menu.form.widget()->isVisible(); }
}  // namespace

TEST_F(WindowStart, TheButtonsGetTheirFacesAndTheWindowIsShown) {
  auto& menu = start(true);
  struct Face {
    const char* button;
    const char* caption;
    int size;
  };
  // A subset of buttonFaces; the hidden Dualix buttons get their faces too.
  const Face faces[] = {
      {"BUTTON1", "独立な２標本の差の検定", 20},
      {"BUTTON2", "対応のある２標本の差の検定", 20},
      {"BUTTON3", "２×２分割表の検定", 20},
      {"BUTTON4", "一元配置分散分析法(one-way ANOVA)", 20},
      {"BUTTON14", "二元配置分散分析法(two-way ANOVA)", 20},
      {"BUTTON8", "説明", 14},
      {"BUTTON11", "説明", 14},
      {"BUTTON15", "説明", 14},
      {"BUTTON13", "readme.txt", 14},
  };
  for (const Face& face : faces) {
    auto& button = menu.form.button(face.button);
    EXPECT_EQ(button.caption(), text::toSjis(face.caption)) << face.button;
    EXPECT_EQ(button.font(), (ui::FontSpec{ui::face::mincho, face.size})) << face.button;
  }
  // The Dualix row gets its caption but stays hidden.
  EXPECT_FALSE(menu.form.button("BUTTON14").visible());
  EXPECT_FALSE(menu.form.button("BUTTON15").visible());

  // The frame below the buttons and its two footer lines.
  std::vector<ui::DrawOp> frame, footer;
  for (const auto& op : menu.form.canvas().ops()) {
    // Only drawing at or below y = 410 is kept, which leaves out the title lines the start-up
    // draws above the frame.
    if (op.y1 >= 410 && (op.kind == ui::DrawOp::Kind::Box || op.kind == ui::DrawOp::Kind::Line)) frame.push_back(op);
    if (op.y1 >= 410 && op.kind == ui::DrawOp::Kind::Text) footer.push_back(op);
  }
  ASSERT_EQ(frame.size(), 3u);
  EXPECT_EQ(frame[0].kind, ui::DrawOp::Kind::Box);
  EXPECT_EQ(std::vector<int>({frame[0].x1, frame[0].y1, frame[0].x2, frame[0].y2}),
            std::vector<int>({36, 410, 521, 476}));
  EXPECT_EQ(frame[0].color, ui::color::grey);
  EXPECT_EQ(std::vector<int>({frame[1].x1, frame[1].y1, frame[1].x2, frame[1].y2}),
            std::vector<int>({521, 410, 521, 476}));
  EXPECT_EQ(std::vector<int>({frame[2].x1, frame[2].y1, frame[2].x2, frame[2].y2}),
            std::vector<int>({36, 476, 521, 476}));
  EXPECT_EQ(frame[1].color, ui::color::white);
  EXPECT_EQ(frame[2].color, ui::color::white);
  ASSERT_EQ(footer.size(), 4u);
  // Each footer line is drawn twice: white one pixel right and down of its footerLines point, then
  // grey at the point, so (47, 421) comes before (46, 420).
  const int at[4][2] = {{47, 421}, {46, 420}, {47, 447}, {46, 446}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(footer[i].x1, at[i][0]);
    EXPECT_EQ(footer[i].y1, at[i][1]);
    EXPECT_EQ(footer[i].color, i % 2 == 0 ? ui::color::white : ui::color::grey);
    EXPECT_EQ(footer[i].font, (ui::FontSpec{ui::face::mincho, 18, false, true}));
  }

  EXPECT_TRUE(shown(menu));
  EXPECT_TRUE(menu.form.isEnabled());
  EXPECT_TRUE(fakes.messages.shown.empty());
  EXPECT_TRUE(fakes.shell.ran.empty());
  EXPECT_FALSE(ended());
}

TEST_F(WindowStart, ASecondMenuSaysSoAndEndsWithoutShowingItsWindow) {
  // Holds the lock at the menu's own lock path, as a running menu would.
  ui::InstanceLock running(settings.instanceLock);
  ASSERT_TRUE(running.acquired());

  auto& second = start();
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].caption, "PREVINSTANCE !");
  EXPECT_EQ(fakes.messages.shown[0].text, "既に同じアプリケ－ションが起動されています。"_sj);
  EXPECT_TRUE(ended());
  EXPECT_FALSE(shown(second));
  EXPECT_TRUE(fakes.shell.ran.empty());
}

TEST_F(WindowStart, MissingFontsRunTheSetUpProgramToItsEndBeforeTheWindowShows) {
  // One missing font file out of the two is enough to start the set-up program.
  fs::remove(root / "fonts/ipafont-gothic/ipag.ttf");
  touch(settings.programFolder / "Prepora");
  bool shownWhileRunning = true;
  bool enabledWhileRunning = true;
  // Records the window's state from inside the fake run, that is, while the set-up program is
  // running.
  fakes.shell.whileRunning = [&](const fs::path&) {
    shownWhileRunning = shown(*menu);
    enabledWhileRunning = menu->form.isEnabled();
  };

  auto& menu = start();
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].caption, "システムの初期設定"_sj);
  EXPECT_EQ(fakes.messages.shown[0].text,
            "本プログラムを良好に稼動するためにシステムの初期設定を\r\n行います。\r\n"
            "(この操作は１度実施すれば次回から必要ありません) "_sj);
  EXPECT_EQ(fakes.shell.ran, std::vector<fs::path>{settings.programFolder / "Prepora"});
  // During the run the window is not yet shown and is disabled. START enables and shows it only
  // after the run.
  EXPECT_FALSE(shownWhileRunning);
  EXPECT_FALSE(enabledWhileRunning);
  EXPECT_TRUE(shown(menu));
  EXPECT_TRUE(menu.form.isEnabled());
}

TEST_F(WindowStart, AFailureDuringStartStillLeavesAUsableMenu) {
  struct Case {
    const char* name;
    std::function<void(MenuFixture&)> arrange;
    std::vector<const char*> captions;
  };
  // The cases share one fixture, so the second case puts back the font the first removed before it
  // breaks the lock path.
  const Case cases[] = {
      {"set-up program missing",
       [](MenuFixture& f) { fs::remove(f.root / "fonts/ipafont-mincho/ipam.ttf"); },
       {"システムの初期設定", "エラー( 63)"}},
      {"lock folder missing",
       [](MenuFixture& f) {
         touch(f.root / "fonts/ipafont-mincho/ipam.ttf");
         // A lock in a folder that does not exist fails as a missing file.
         f.settings.instanceLock = f.root / "no-such-folder" / "MENIVO.lock";
       },
       {"エラー( 63)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a reset runtime and an empty message list.
    ui::Runtime::instance().reset();
    fakes.messages.shown.clear();
    c.arrange(*this);
    auto& menu = start();
    std::vector<Sjis> captions;
    for (const auto& m : fakes.messages.shown) captions.push_back(m.caption);
    std::vector<Sjis> expected;
    for (const char* caption : c.captions) expected.push_back(text::toSjis(caption));
    EXPECT_EQ(captions, expected);
    EXPECT_TRUE(shown(menu));
    EXPECT_TRUE(menu.form.isEnabled());
    EXPECT_FALSE(ended());
  }
}
