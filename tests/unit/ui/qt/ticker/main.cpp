#include <gtest/gtest.h>

#include <QApplication>
#include <QNetworkProxy>

// Widgets need an application object; listing the tests must not, since it runs at build time
// without the offscreen platform the test runs are given.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  QApplication application(argc, argv);
  // The tests talk to their own server on 127.0.0.1 and to nothing else, whatever proxy the
  // environment names.
  QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
  return RUN_ALL_TESTS();
}
