#include "engine/base/singleton.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Each announces its destruction on stderr, where the death test below reads it.
template <char NAME>
class Service : public SingletonBase {
public:
  static Service* Instance() {
    static Service s_Instance;
    return &s_Instance;
  }
  ~Service() override { std::fprintf(stderr, "~%c", NAME); }

private:
  Service() = default;
};

void UseInOrderAndExit() {
  Service<'B'>::Instance();
  Service<'A'>::Instance();
  Service<'C'>::Instance();
  Service<'B'>::Instance();  // a later use does not change the order
  std::exit(0);
}

}  // namespace

TEST(Singleton, InstanceIsBuiltOnceOnFirstUse) {
  EXPECT_EQ(Service<'X'>::Instance(), Service<'X'>::Instance());
}

TEST(SingletonDeathTest, DestroyedAtExitInReverseOrderOfCreation) {
  EXPECT_EXIT(UseInOrderAndExit(), testing::ExitedWithCode(0), "~C~A~B");
}
