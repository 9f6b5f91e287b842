// The interface font comes from what the system has installed, and a
// machine without any Chinese font says once which package to install.

#include "app/start_up.h"
#include "support/harness.h"

#include <QApplication>
#include <QFontDatabase>
#include <QTest>

using namespace orvandel;
using namespace orvandel::testing;

// Checks three things. The first is which Chinese family preferredChineseFamily picks from a list
// of installed names. The second is that applyDefaultAppearance installs the family it picks at 12
// pixels. The third is that tellIfNoChineseFont shows its notice only when handed an empty family.
class FontTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the installed families in the order the database lists them, and the family
    // expected back. The rows differ by platform because the preference order does.
    void choosesAChineseFamily_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("chosen");
#ifdef Q_OS_WIN
        // Windows' own Chinese interface fonts, found through its font database.
        QTest::newRow("YaHei UI before YaHei and SimSun") << QStringList{"SimSun", "Microsoft YaHei", "Microsoft YaHei UI"} << "Microsoft YaHei UI";
        // Preference is not list order: "Microsoft YaHei" is listed last here and still wins over
        // both Song faces.
        QTest::newRow("YaHei before SimSun") << QStringList{"NSimSun", "SimSun", "Microsoft YaHei"} << "Microsoft YaHei";
        QTest::newRow("SimSun") << QStringList{"NSimSun", "SimSun"} << "SimSun";
        // When no family on the preference list is present, the first one listed is returned. So
        // "DengXian" wins here, although "WenQuanYi Micro Hei" is preferred on other systems.
        QTest::newRow("a Linux font is no preference here") << QStringList{"DengXian", "WenQuanYi Micro Hei"} << "DengXian";
#else
        // Off Windows, WenQuanYi Micro Hei outranks Noto Sans CJK SC even when it is listed
        // second.
        QTest::newRow("both, Noto listed first") << QStringList{"Noto Sans CJK SC", "WenQuanYi Micro Hei"} << "WenQuanYi Micro Hei";
        // Among the Noto faces the SC one is wanted; the JP face listed before it is passed over.
        QTest::newRow("Noto's other regions before SC") << QStringList{"Noto Sans CJK JP", "Noto Sans CJK SC"} << "Noto Sans CJK SC";
        QTest::newRow("only WenQuanYi's monospaced face") << QStringList{"WenQuanYi Micro Hei Mono"} << "WenQuanYi Micro Hei Mono";
        // Neither preferred family is present, so the first listed name is returned.
        QTest::newRow("any other") << QStringList{"AR PL UMing CN", "Droid Sans Fallback"} << "AR PL UMing CN";
#endif
        // On every platform an empty list gives an empty name.
        QTest::newRow("none") << QStringList{} << "";
    }
    void choosesAChineseFamily()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, chosen);
        QCOMPARE(preferredChineseFamily(installed), chosen);
    }

    void usesTheChosenFamily()
    {
        // Needs a machine with a Chinese font; when there is none the QVERIFY2 message points at
        // the dependency script.
        applyDefaultAppearance();
        const QString family = interfaceFontFamily();
        QVERIFY2(!family.isEmpty(), "the test machine has a Chinese font (scripts/install-deps)");
        // The chosen name must be one the font database lists for Simplified Chinese, not just any
        // string.
        QVERIFY(QFontDatabase::families(QFontDatabase::SimplifiedChinese).contains(family));
        QCOMPARE(QApplication::font().family(), family);
        // The size is set in pixels. A point-sized font would report -1 here.
        QCOMPARE(QApplication::font().pixelSize(), 12);
    }

    void noChineseFontIsToldOnceInBothLanguages()
    {
        // Messages shown while the recorder exists are read back through shown().
        MessageRecorder messages;
        // An empty family stands for "no Chinese font"; the call returns true because it told the
        // user.
        QVERIFY(tellIfNoChineseFont(QString()));
        QCOMPARE(messages.shown().size(), 1);
        const ShownMessage& shown = messages.shown().first();
        QCOMPARE(shown.title, "Orvandel");
        QCOMPARE(shown.style, int(kNotice));
        QVERIFY(shown.text.contains("没有找到中文字体"));
        QVERIFY(shown.text.contains("No Chinese font is installed"));
        // The install command appears twice, once in each language's part of the text.
        QCOMPARE(shown.text.count("sudo apt install fonts-wqy-microhei"), 2);
    }

    void aChineseFontMeansNoMessage()
    {
        MessageRecorder messages;
        // A non-empty family returns false and records no message at all.
        QVERIFY(!tellIfNoChineseFont("WenQuanYi Micro Hei"));
        QVERIFY(messages.shown().isEmpty());
    }
};

QTEST_MAIN(FontTest)
#include "test_fonts.moc"
