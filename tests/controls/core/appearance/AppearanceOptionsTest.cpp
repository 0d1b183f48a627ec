/*
 * Checks the gradient, illumination, group-box colour, bevel and twain option classes. Setters
 * must raise OnChange only when the stored value really changes, and range-limited properties must
 * keep their bounds. Each colour set must start from the given defaults, and Assign must copy
 * every value while telling only the target, once. Automatic shadow and highlight colours are
 * derived from a base colour. Each test builds fresh objects, hangs a counting lambda on OnChange
 * and reads the values back through the getters.
 */
#include <gtest/gtest.h>

#include <functional>

#include "controls/core/appearance/AppearanceOptions.h"

namespace {

TEST(AppearanceOptions, SettersTellOnlyAboutChanges) {
  TVcgGradient gradient;
  int changes = 0;
  // Counts every notification; the expected column of the table below is the running total after
  // each step.
  gradient.OnChange = [&](TVcgPersistent&) { ++changes; };
  // The steps run in order against one gradient, so each expectation depends on the ones before
  // it: SetSteps(300) is kept as 255, which the third step already stored, so the count stays at
  // 1.
  const struct {
    const char* name;
    std::function<void()> set;
    int expected;
  } steps[] = {
      {"Active to its default", [&] { gradient.SetActive(false); }, 0},
      {"Active on", [&] { gradient.SetActive(true); }, 1},
      {"Steps to its default", [&] { gradient.SetSteps(255); }, 1},
      {"Steps above the range is its default", [&] { gradient.SetSteps(300); }, 1},
      {"Steps down", [&] { gradient.SetSteps(10); }, 2},
      {"Orientation", [&] { gradient.SetOrientation(fgdRectangle); }, 3},
      {"PercentFilling", [&] { gradient.SetPercentFilling(50); }, 4},
      {"BrushStyle", [&] { gradient.SetBrushStyle(bsCross); }, 5},
      {"BufferedDraw", [&] { gradient.SetBufferedDraw(true); }, 6},
      {"FromColor to its default", [&] { gradient.SetFromColor(0x808080); }, 6},
      {"ToColor", [&] { gradient.SetToColor(clBtnFace); }, 7},
  };
  for (const auto& step : steps) {
    step.set();
    EXPECT_EQ(changes, step.expected) << step.name;
  }
  // The setter was given the system colour, yet RGBTo reads back a plain RGB triple.
  EXPECT_EQ(gradient.RGBTo(), RGB(212, 208, 200)) << "system colours are resolved as they are set";
}

TEST(AppearanceOptions, RangesAreKept) {
  TVcgGradient gradient;
  // Each pair is the value set and the value kept: anything below 1 becomes 1 and anything above
  // 255 becomes 255.
  const struct { int set, kept; } steps[] = {{0, 1}, {-5, 1}, {1, 1}, {255, 255}, {256, 255}, {128, 128}};
  for (const auto& s : steps) {
    gradient.SetSteps(s.set);
    EXPECT_EQ(gradient.Steps(), s.kept) << s.set;
  }
  TVcgIllumination illumination;
  int changes = 0;
  illumination.OnChange = [&](TVcgPersistent&) { ++changes; };
  // Both values below zero are kept as 0; the second finds 0 already stored, so the two calls
  // notify once between them.
  illumination.SetShadowDepth(-3);
  EXPECT_EQ(illumination.ShadowDepth(), 0);
  illumination.SetShadowDepth(-1);
  EXPECT_EQ(changes, 1) << "a second value below 0 is no change";
}

TEST(AppearanceOptions, DefaultsOfTheColourSets) {
  const TVcgGroupBoxColors colors;
  EXPECT_EQ(colors.Text(), clBlack);
  EXPECT_EQ(colors.DisabledText(), 0x808080u);
  EXPECT_EQ(colors.Delineate(), clWhite);
  EXPECT_EQ(colors.Highlight(), clBtnHighlight);
  EXPECT_EQ(colors.Shadow(), clBtnShadow);
  EXPECT_EQ(colors.TextActive(), clBlack);
  EXPECT_EQ(colors.DelineateActive(), clWhite);
  EXPECT_EQ(colors.HighlightShift(), 40);
  EXPECT_EQ(colors.ShadowShift(), 60);
  // The two caption colours and the two client colours, active or not, all start at clBtnFace.
  for (const TColor c : {colors.Caption(), colors.CaptionActive(), colors.Client(), colors.ClientActive()}) {
    EXPECT_EQ(c, clBtnFace);
  }
  const TVcgBevelOptions bevel;
  EXPECT_EQ(bevel.Sides(), fsdAllSides);
  const TVcgTwainColors twain;
  EXPECT_EQ(twain.FromColor(), 0x808080u);
  EXPECT_EQ(twain.ToColor(), 0u);
}

TEST(AppearanceOptions, AssignCopiesEverythingAndTellsOnce) {
  TVcgGroupBoxColors source;
  source.SetCaptionActive(clBackground);
  source.SetText(clRed);
  source.SetShadowShift(10);
  source.SetAutomaticShadow(true);
  int sourceChanges = 0;
  // The source's listener is attached only after its own setters have run, so the counter sees
  // only what Assign and the target's edits might send back to it, which must be nothing.
  source.OnChange = [&](TVcgPersistent&) { ++sourceChanges; };

  TVcgGroupBoxColors target;
  TVcgPersistent* told = nullptr;
  int changes = 0;
  // Keeps the sender so the test can prove the notification names the target, not the source.
  target.OnChange = [&](TVcgPersistent& sender) {
    ++changes;
    told = &sender;
  };
  // One notification for the whole copy, not one per copied field.
  target.Assign(source);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(told, &target);
  EXPECT_EQ(target.CaptionActive(), clBackground);
  EXPECT_EQ(target.Text(), clRed);
  EXPECT_EQ(target.ShadowShift(), 10);
  EXPECT_TRUE(target.AutomaticShadow());
  // Assign leaves the target's OnChange as it was, so a later edit still reaches this counter.
  target.SetText(clBlue);
  EXPECT_EQ(changes, 2) << "the target keeps its own listener";
  EXPECT_EQ(sourceChanges, 0);

  TVcgGradient gradientSource;
  gradientSource.SetFromColor(clBtnShadow);
  gradientSource.SetSteps(7);
  TVcgGradient gradient;
  gradient.Assign(gradientSource);
  EXPECT_EQ(gradient.Steps(), 7);
  // RGBFrom is compared with a plain triple, so the resolved colour is copied as well, not only
  // the system colour value.
  EXPECT_EQ(gradient.RGBFrom(), RGB(128, 128, 128)) << "the resolved colours come along";
}

TEST(AppearanceOptions, AutomaticColoursFromABaseColour) {
  TVcgGroupBoxColors colors;
  // Both automatic flags start off, so this call leaves the shadow and highlight alone.
  colors.DeriveAutomaticColors(clBtnFace);
  EXPECT_EQ(colors.Shadow(), clBtnShadow) << "without the flags nothing changes";
  EXPECT_EQ(colors.Highlight(), clBtnHighlight);

  colors.SetAutomaticShadow(true);
  colors.SetAutomaticHighlight(true);
  // The shadow is the base minus the default ShadowShift of 60 per channel (212 - 60 = 152, 208 -
  // 60 = 148, 200 - 60 = 140). The highlight is the base plus the default HighlightShift of 40
  // (252, 248, 240).
  colors.DeriveAutomaticColors(clBtnFace);  // RGB(212, 208, 200)
  EXPECT_EQ(colors.Shadow(), RGB(152, 148, 140));
  EXPECT_EQ(colors.Highlight(), RGB(252, 248, 240));
  // 30 - 60 is held at 0, while 230 - 60 = 170 and 100 - 60 = 40; 230 + 40 is held at 255, while
  // 30 + 40 = 70 and 100 + 40 = 140.
  colors.DeriveAutomaticColors(RGB(30, 230, 100));
  EXPECT_EQ(colors.Shadow(), RGB(0, 170, 40)) << "channels stop at 0";
  EXPECT_EQ(colors.Highlight(), RGB(70, 255, 140)) << "channels stop at 255";
}

}  // namespace
