/*
 * Tests the named context lists of a provider: path lookup, names that must be unique in a list
 * without regard to case, the required list owner, add and delete notices, renaming through the
 * managed interface, and contexts that outlive their list. The fixture builds a root list holding
 * Main and Alt. It adds a list "below" whose parent is Main, holding Inner and a second Main. It
 * then clears the provider's notices, so each test compares only the notices its own steps
 * produce.
 */
#include <gtest/gtest.h>

#include <functional>

#include "DataTestSupport.h"
#include "controls/core/dataprovider/DataClassOf.h"

namespace {

// The provider's root list holds Main and Alt; a list below Main holds Inner
// and another Main.
class Contexts : public testing::Test {
 protected:
  void SetUp() override {
    // AddContexts returns the provider's root list, which is kept as a raw pointer while the
    // provider holds it.
    root = &provider->AddContexts({"Main", "Alt"});
    // Main is the parent of this list; a path starting with a separator or ".." climbs from here
    // to the root list.
    below = MakeRef<TVcDataContexts>(provider.get(), Named("Main"));
    for (const char* name : {"Inner", "Main"}) below->AddContext(*MakeRef<TVcDataContext>(below.get(), name));
    provider->notices.clear();
  }
  // Searches the root list only, so "Main" gives the root's Main, not the one below.
  IVcDataContext* Named(const char* name) { return root->FindContextByPath(name); }

  Ref<RecordingProvider> provider = MakeRef<RecordingProvider>();
  TVcDataContexts* root = nullptr;
  Ref<TVcDataContexts> below;
};

// Names match without regard to case. From below, a leading separator of either kind or ".."
// reaches the root list. From the root, ".." finds nothing, and any unknown element ends the
// search with null.
TEST_F(Contexts, PathLookup) {
  IVcDataContext* main = root->ContextAt(0);
  IVcDataContext* alt = root->ContextAt(1);
  IVcDataContext* inner = below->ContextAt(0);
  IVcDataContext* innerMain = below->ContextAt(1);
  const struct {
    TVcDataContexts* start;
    const char* path;
    IVcDataContext* found;
  } cases[] = {
      {root, "Main", main},
      {root, "aLT", alt},
      {root, "Alt/Main", main},  // the rest goes to the list the found context reports: its own
      {root, "..\\Main", nullptr},
      {root, "../Alt", nullptr},
      {root, "/Main", nullptr},  // at the root the empty name is searched, and not found
      {root, "Nope", nullptr},
      {root, "Nope/Main", nullptr},
      {below.get(), "Inner", inner},
      {below.get(), "Main", innerMain},
      {below.get(), "..\\Alt", alt},
      {below.get(), "/Alt", alt},
      {below.get(), "\\main", main},
  };
  for (const auto& c : cases) EXPECT_EQ(c.start->FindContextByPath(c.path), c.found) << c.path;
}

// Construction checks the name against the owner list, and a clash throws the shared exception.
// Renaming to the same name in any case is allowed. The final count of 2 shows that accepted
// constructions do not add to the list.
TEST_F(Contexts, NamesAreUniqueInAListWithoutRegardToCase) {
  const struct {
    const char* what;
    std::function<void()> act;
    bool refused;
  } cases[] = {
      {"new context of a taken name", [&] { MakeRef<TVcDataContext>(root, "Main"); }, true},
      {"taken name in another case", [&] { MakeRef<TVcDataContext>(root, "ALT"); }, true},
      {"a name taken only below", [&] { MakeRef<TVcDataContext>(root, "Inner"); }, false},
      {"rename onto another", [&] { dynamic_cast<TVcBaseDataContext&>(Named("Alt")->GetImplementer()).SetName("Main"); },
       true},
      {"rename to its own name", [&] { dynamic_cast<TVcBaseDataContext&>(Named("Alt")->GetImplementer()).SetName("Alt"); },
       false},
      {"rename to its own name in another case",
       [&] { dynamic_cast<TVcBaseDataContext&>(Named("Alt")->GetImplementer()).SetName("ALT"); }, false},
      {"add a context of another list whose name is taken",
       [&] {
         // A list with no parent; adding its context to root checks the name against root's
         // entries, where "alt" is taken.
         Ref<TVcDataContexts> other = MakeRef<TVcDataContexts>(provider.get(), nullptr);
         root->AddContext(*MakeRef<TVcDataContext>(other.get(), "alt"));
       },
       true},
  };
  for (const auto& c : cases) {
    try {
      c.act();
      EXPECT_FALSE(c.refused) << c.what;
    } catch (const EVcLibDataContexts& e) {
      EXPECT_TRUE(c.refused) << c.what;
      EXPECT_STREQ(e.what(), "A context with that name already exists");
    }
  }
  EXPECT_EQ(root->GetCount(), 2);
  // The accepted rename to "ALT" kept the new spelling.
  EXPECT_EQ(root->ContextAt(1)->GetName(), "ALT");  // the case did change
}

// Construction with a null list owner must throw before anything is made.
TEST_F(Contexts, AContextNeedsAListOwner) {
  try {
    MakeRef<TVcFixedDataContext>(nullptr, "Loose");
    FAIL();
  } catch (const EVcLibDataContexts& e) {
    EXPECT_STREQ(e.what(), "Cannot create a context without a context list owner");
  }
}

// Each notice is "changing/changed reason name". An add (5) names the parent context ("-" at the
// root) and then the added one. A delete (6) names the removed context and then the parent.
// Duplicate adds, removals of absent contexts and out-of-range indexes emit nothing.
TEST_F(Contexts, AddingAndDeletingAreAnnouncedWithTheAncestor) {
  class Undeletable : public TVcDataContext {
   public:
    using TVcDataContext::TVcDataContext;
    bool IsDeletable() override { return false; }
  };
  Ref<TVcDataContext> extra = MakeRef<TVcManagedDataContext>(below.get(), "Extra");
  below->AddContext(*extra);
  below->AddContext(*extra);  // the same context again: nothing
  root->AddContext(*MakeRef<TVcDataContext>(root, "Third"));
  below->RemoveContext(*extra);
  below->RemoveContext(*extra);  // no longer there: nothing
  root->DeleteContextAt(0);
  root->DeleteContextAt(5);
  root->AddContext(*MakeRef<Undeletable>(root, "Kept"));
  // Drops the two notices from adding Kept, so the expected list holds only the earlier steps.
  provider->notices.erase(provider->notices.end() - 2, provider->notices.end());
  // Kept refuses deletion, so it stays and no notice is emitted.
  root->DeleteContextAt(root->IndexOfContext(Named("Kept")));
  EXPECT_EQ(provider->notices, (std::vector<std::string>{
                                   "changing 5 Main", "changed 5 Extra",   // below Main
                                   "changing 5 -", "changed 5 Third",      // at the root
                                   "changing 6 Extra", "changed 6 Main",   //
                                   "changing 6 Main", "changed 6 -",       //
                               }));
  EXPECT_NE(Named("Kept"), nullptr);
  // below still holds Inner and its Main after Extra's removal, although its parent Main was
  // deleted from root.
  EXPECT_EQ(below->GetCount(), 2);
  below->ClearContexts();
  EXPECT_EQ(below->GetCount(), 0);
  EXPECT_EQ(provider->notices.size(), 8u);  // clearing is silent
}

// A managed context answers IVcManagedDataContext and can be renamed through it, while a fixed
// context answers null.
TEST_F(Contexts, OnlyManagedContextsCanBeRenamedThroughTheirInterface) {
  Ref<TVcDataContext> managed = MakeRef<TVcManagedDataContext>(root, "M");
  Ref<TVcDataContext> fixed = MakeRef<TVcFixedDataContext>(root, "F");
  ASSERT_NE(managed->query<IVcManagedDataContext>(), nullptr);
  managed->query<IVcManagedDataContext>()->SetName("Renamed");
  EXPECT_EQ(managed->GetName(), "Renamed");
  EXPECT_EQ(fixed->query<IVcManagedDataContext>(), nullptr);
}

// A minimal extension class with its own class name, for a list to build.
class Management : public TAggregatedPersistentEx {
 public:
  static constexpr std::string_view kClassName = "Management";
  using TAggregatedPersistentEx::TAggregatedPersistentEx;
  std::string_view ClassName() const override { return kClassName; }
};

TEST_F(Contexts, AListMadeWithAnExtensionClassGetsThatExtension) {
  // The third argument is the extension class that the list creates along with itself.
  Ref<TVcDataContexts> managed = MakeRef<TVcDataContexts>(provider.get(), nullptr, &DataClassOf<Management>());
  EXPECT_NE(managed->FindExtension<Management>(), nullptr);
}

// The test keeps its own reference to Inner. Once the list is freed, the context still answers its
// name, but it reports no list.
TEST_F(Contexts, ContextsOutlivingTheirListNoLongerReachIt) {
  Ref<IVcDataContext> inner(below->ContextAt(0));
  below.reset();
  EXPECT_EQ(inner->GetContexts(), nullptr);
  EXPECT_EQ(inner->GetName(), "Inner");
}

}  // namespace
