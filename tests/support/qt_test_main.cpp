// SPDX-License-Identifier: GPL-3.0-or-later
// Test entry for suites that need a QApplication. Runs offscreen unless the
// caller chose a platform (a real display under Xvfb, say), and with only the
// fonts the project installs, so a test never measures a font that one
// machine happens to have.
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("FONTCONFIG_FILE", SOPA_FONTS_CONF, 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
