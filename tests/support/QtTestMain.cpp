// gtest main for tests that draw text or use widgets: one QApplication for the run.
#include <QApplication>
#include <gtest/gtest.h>

#include "common_qt/AppSetup.h"

int main(int argc, char** argv) {
  common::prepareDevicePixels();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
