// The main of every test program. The environment that tests rely on is set
// here, before any test runs, so that it holds however the program is started
// (by CTest, by hand, or by CTest listing the tests): no test reaches the
// user's registry, and widget tests run offscreen with one QApplication made
// before any fixture builds its widgets.
#include <gtest/gtest.h>

#include <cstdlib>

#ifdef ORVEL_TEST_QT
#include <QApplication>
#endif

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  setenv("ORVEL_REGISTRY", "/nonexistent/orvel-test-registry.reg", 0);
  setenv("ORVEL_BIN_DIR", ORVEL_TEST_BIN_DIR, 0);
  setenv("ORVEL_SOURCE_DIR", ORVEL_TEST_SOURCE_DIR, 0);
#ifdef ORVEL_TEST_QT
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
#endif
  return RUN_ALL_TESTS();
}
