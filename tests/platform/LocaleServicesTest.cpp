#include "platform/LocaleServices.h"

#include <gtest/gtest.h>

namespace {
const QLocale kUS(QLocale::English, QLocale::UnitedStates);
const QLocale kDE(QLocale::German, QLocale::Germany);
} // namespace

TEST(LocaleServices, SeparatorsFollowTheLocaleInForce)
{
    {
        ScopedLocale us(kUS);
        EXPECT_EQ(DecimalSeparator(), QStringLiteral("."));
        EXPECT_EQ(ThousandsSeparator(), QStringLiteral(","));
        EXPECT_EQ(LocaleInfo(14), QStringLiteral("."));
        EXPECT_EQ(LocaleInfo(15), QStringLiteral(","));
        {
            ScopedLocale de(kDE);
            EXPECT_EQ(LocaleInfo(14), QStringLiteral(","));
            EXPECT_EQ(LocaleInfo(15), QStringLiteral("."));
        }
        EXPECT_EQ(LocaleInfo(14), QStringLiteral(".")) << "the inner override restores the outer one";
        EXPECT_EQ(LocaleInfo(9999), QString());
    }
    EXPECT_EQ(UserLocale(), QLocale::system());
}

TEST(LocaleServices, NumericTestAndConversionPerLocale)
{
    struct Case { const char* text; bool numeric; double value; };
    const Case us[] = {
        {"12", true, 12}, {"  12.5\t", true, 12.5}, {"-3.25", true, -3.25}, {"+7", true, 7},
        {".5", true, 0.5}, {"5.", true, 5}, {"1,234", true, 1234}, {"1,234,567.25", true, 1234567.25},
        {"1e3", true, 1000}, {"2.5E-2", true, 0.025}, {"-1.5e+2", true, -150},
        {"", false, 0}, {"   ", false, 0}, {".", false, 0}, {"-", false, 0}, {"12abc", false, 0},
        {"12 3", false, 0}, {"1.2.3", false, 0}, {"1,5", false, 0}, {",123", false, 0}, {"1234,567", false, 0},
        {"1,23,456", false, 0}, {"12-", false, 0}, {"(12)", false, 0}, {"$12", false, 0}, {"&H10", false, 0},
        {"1e", false, 0}, {"e5", false, 0}, {"1e400", false, 0}, {"--1", false, 0}, {"1,234.5,6", false, 0},
        {"12,5", false, 0},
    };
    const Case de[] = {
        {"12,5", true, 12.5}, {"-0,75", true, -0.75}, {"1.234", true, 1234}, {"1.234.567,5", true, 1234567.5},
        {",5", true, 0.5}, {" 3 ", true, 3}, {"2,5e1", true, 25},
        {"12.5", false, 0}, {"1.5", false, 0}, {"1,2,3", false, 0}, {"12,5 mm", false, 0}, {"", false, 0},
    };
    auto run = [](const QLocale& locale, const Case* cases, size_t n) {
        ScopedLocale scope(locale);
        for (size_t i = 0; i < n; ++i) {
            const Case& c = cases[i];
            const auto v = ToNumber(QString::fromUtf8(c.text));
            EXPECT_EQ(v.has_value(), c.numeric) << locale.name().toStdString() << " '" << c.text << "'";
            EXPECT_EQ(IsNumericText(QString::fromUtf8(c.text)), c.numeric) << c.text;
            if (v && c.numeric) {
                EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
            }
        }
    };
    run(kUS, us, std::size(us));
    run(kDE, de, std::size(de));
}

TEST(LocaleServices, FixedDecimalsRoundHalfToEvenOnTheDecimalValue)
{
    ScopedLocale us(kUS);
    const struct { double v; int decimals; const char* text; } cases[] = {
        {0.125, 2, "0.12"}, {0.135, 2, "0.14"}, {0.375, 2, "0.38"}, {2.675, 2, "2.68"}, {1.005, 2, "1.00"},
        {2.5, 0, "2"}, {3.5, 0, "4"}, {0.1 + 0.2, 2, "0.30"}, {12.345678, 2, "12.35"}, {-0.125, 2, "-0.12"},
        {-0.001, 2, "0.00"}, {0.0, 2, "0.00"}, {9.995, 2, "10.00"}, {999.9999, 2, "1000.00"}, {1234567.891, 2, "1234567.89"},
        {0.05, 1, "0.0"}, {0.15, 1, "0.2"}, {25.0, 3, "25.000"}, {1e20, 2, "100000000000000000000.00"},
        {0.004, 2, "0.00"}, {0.005, 2, "0.00"}, {0.0051, 2, "0.01"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.v, c.decimals), QString::fromUtf8(c.text)) << c.v;

    ScopedLocale de(kDE);
    EXPECT_EQ(FormatFixed(12.5, 2), QStringLiteral("12,50"));
    EXPECT_EQ(FormatFixed(-1234.125, 2), QStringLiteral("-1234,12"));
}

TEST(LocaleServices, ShortestPlainNumberText)
{
    ScopedLocale us(kUS);
    const struct { double v; const char* text; } cases[] = {
        {15, "15"}, {15.5, "15.5"}, {0.1 + 0.2, "0.3"}, {-2.25, "-2.25"}, {0, "0"}, {-0.0, "0"},
        {1234567, "1234567"}, {1e20, "1E+20"}, {1.5e-7, "1.5E-7"}, {123456789012345.0, "123456789012345"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatGeneral(c.v), QString::fromUtf8(c.text)) << c.v;
    ScopedLocale de(kDE);
    EXPECT_EQ(FormatGeneral(15.5), QStringLiteral("15,5"));
    EXPECT_EQ(ToNumber(FormatGeneral(-1234.0625)).value_or(0), -1234.0625) << "reads back";
}

TEST(LocaleServices, NamedFormatsStandardAndCurrency)
{
    {
        ScopedLocale us(kUS);
        EXPECT_EQ(FormatStandard(1000), QStringLiteral("1,000.00"));
        EXPECT_EQ(FormatStandard(1234567.125), QStringLiteral("1,234,567.12"));
        EXPECT_EQ(FormatStandard(-999.995), QStringLiteral("-1,000.00"));
        EXPECT_EQ(FormatStandard(12), QStringLiteral("12.00"));
        EXPECT_EQ(FormatCurrency(1234.5), QStringLiteral("$1,234.50"));
        EXPECT_EQ(FormatCurrency(0.125), QStringLiteral("$0.12"));
        const QString negative = FormatCurrency(-3);
        EXPECT_TRUE(negative.contains(QStringLiteral("$3.00"))) << negative.toStdString();
        EXPECT_NE(negative, FormatCurrency(3));
    }
    {
        ScopedLocale de(kDE);
        EXPECT_EQ(FormatStandard(1000), QStringLiteral("1.000,00"));
        const QString money = FormatCurrency(1234.5);
        EXPECT_TRUE(money.startsWith(QStringLiteral("1.234,50"))) << money.toStdString();
        EXPECT_TRUE(money.contains(QChar(0x20AC))) << money.toStdString();
    }
}

TEST(LocaleServices, FixedTodayShortDateAndDayArithmetic)
{
    const QDate fixed(2024, 2, 27);
    {
        ScopedLocale us(kUS, fixed);
        EXPECT_EQ(Today(), fixed);
        EXPECT_EQ(AddDays(Today(), 3), QDate(2024, 3, 1)) << "leap year";
        EXPECT_EQ(AddDays(Today(), -58), QDate(2023, 12, 31));
        EXPECT_EQ(FormatShortDate(Today()), QStringLiteral("2/27/2024"));
        EXPECT_EQ(LocaleInfo(31), ShortDateFormat());
    }
    {
        ScopedLocale de(kDE, fixed);
        EXPECT_EQ(FormatShortDate(AddDays(Today(), 10)), QStringLiteral("08.03.2024"));
    }
    EXPECT_EQ(Today(), QDate::currentDate());
}
