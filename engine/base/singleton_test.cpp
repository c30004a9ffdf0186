#include "engine/base/singleton.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <type_traits>

#include "engine/base/application_error.h"
#include "engine/base/cache.h"

// The engine's own singletons, not a copy of the pattern: each kind's Cache and the
// application error. Their lifetimes are what the programs' shutdown relies on.
namespace {

// An object an owning cache deletes at exit; it announces that on stderr, where the death
// test reads it.
template <char NAME>
struct Owned {
  ~Owned() { std::fprintf(stderr, "~%c", NAME); }
};

template <char NAME>
Cache<Owned<NAME>>* OwningCache() {
  Cache<Owned<NAME>>* pCache = Cache<Owned<NAME>>::Instance();
  if (!pCache->IsOwner()) {
    pCache->SetOwner(true);
    pCache->Store(new Owned<NAME>, std::string(1, NAME));
  }
  return pCache;
}

void UseInOrderAndExit() {
  OwningCache<'B'>();
  OwningCache<'A'>();
  OwningCache<'C'>();
  OwningCache<'B'>();  // a later use does not change the order
  std::exit(0);
}

}  // namespace

TEST(Singleton, ApplicationErrorKeepsItsCodeBetweenUses) {
  static_assert(!std::is_copy_constructible_v<ApplicationError>);
  const uint32_t nBefore = ApplicationError::Instance()->GetCode();
  ApplicationError::Instance()->SetCode(0x20000003);
  EXPECT_EQ(ApplicationError::Instance()->GetCode(), 0x20000003u);
  ApplicationError::Instance()->SetCode(nBefore);
}

TEST(SingletonDeathTest, DestroyedAtExitInReverseOrderOfFirstUse) {
  EXPECT_EXIT(UseInOrderAndExit(), testing::ExitedWithCode(0), "^~C~A~B$");
}
