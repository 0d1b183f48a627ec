/*
 * Test fixture that builds a ProjectState of solids and loads its views onto a FakeHost, so page
 * handlers can be called directly and their effects read back from the fake controls and recorded
 * calls. SetUp and TearDown both put the decimal separator back to '.', so a test that changes it
 * cannot affect the next one.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/FakeHost.h"
#include "model/ProjectState.h"
#include "model/tables/TableFilling.h"
#include "platform/core/NumberText.h"

// A project of named visible solids, the first current, its views filled on
// the recording host.
class PagesTest : public ::testing::Test {
 protected:
  void SetUp() override { SetDecimalSeparator('.'); }
  void TearDown() override { SetDecimalSeparator('.'); }

  void MakeSolids(std::vector<std::string> names) {
    for (const std::string& name : names) {
      tAlakzat& solid = state.Alakzatok.emplace_back();
      solid.Nev = name;
      solid.Lathato = 1;
    }
    state.AlakzatSzam = static_cast<int>(names.size());
    state.AktAlakzat = 0;
    LoadProjectViews(state, host);
    // Loading the views records host calls of its own; clearing them lets each test count only the
    // calls its handler makes.
    host.Calls.clear();
  }
  tAlakzat& Solid(int i) { return state.Alakzatok[static_cast<std::size_t>(i)]; }
  FakeItemList& SolidList() { return host.FakeListNamed("clb_AlakzatLista"); }
  FakeTable& Table(const char* name) { return host.FakeTableNamed(name); }

  ProjectState state;
  FakeHost host;
};
