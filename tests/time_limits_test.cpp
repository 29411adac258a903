// SPDX-License-Identifier: MIT
// Every test of the suite has a time limit of its own, fitted to its kind
// (cmake/TestTimeouts.cmake): a test that hangs fails in that time, not after a default.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

TEST(Suite, EveryTestHasATimeLimitOfItsOwn) {
    QProcess ctest;
    ctest.start(CTEST_COMMAND, {"--show-only=json-v1", "--test-dir", BUILD_DIR});
    ASSERT_TRUE(ctest.waitForFinished(60000));
    ASSERT_EQ(ctest.exitCode(), 0) << ctest.readAllStandardError().toStdString();
    const QJsonArray tests =
        QJsonDocument::fromJson(ctest.readAllStandardOutput()).object()["tests"].toArray();
    ASSERT_GT(tests.size(), 100);
    QStringList without;
    for (const auto& test : tests) {
        double limit = 0;
        for (const auto& property : test.toObject()["properties"].toArray())
            if (property.toObject()["name"].toString() == "TIMEOUT")
                limit = property.toObject()["value"].toDouble();
        if (limit <= 0)
            without << test.toObject()["name"].toString();
    }
    EXPECT_TRUE(without.isEmpty())
        << without.size() << " of " << tests.size()
        << " tests have no time limit of their own: " << without.join(", ").toStdString();
}

}  // namespace
