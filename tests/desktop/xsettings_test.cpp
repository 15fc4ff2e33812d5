// Reading an integer setting from the data of a desktop's settings manager, built here byte by
// byte in the XSETTINGS layout, in both byte orders.
#include "case_name.h"
#include "desktop/settings/xsettings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Builds one block of settings data: a twelve-byte header, then one record for each call of
// integer, string or colour. Those calls return the object itself so that they chain, and each
// ends in counted(), which keeps the header's count equal to the number of records added.
class SettingsData {
public:
    explicit SettingsData(bool msbFirst)
        : msbFirst_(msbFirst), bytes_{static_cast<std::uint8_t>(msbFirst ? 1 : 0), 0, 0, 0}
    {
        card(7, 4);  // the manager's serial
        card(0, 4);  // the number of settings, counted up as they are added
    }

    SettingsData& integer(const std::string& name, std::int32_t value)
    {
        head(0, name);
        // The cast keeps the two's complement bits: -5 becomes 0xFFFFFFFB, written as FB FF FF FF
        // with the least significant byte first.
        card(static_cast<std::uint32_t>(value), 4);
        return counted();
    }
    SettingsData& string(const std::string& name, const std::string& value)
    {
        head(1, name);
        // The length is that of the text alone; the zeros padded() adds after it are not counted.
        card(static_cast<std::uint32_t>(value.size()), 4);
        padded(value);
        return counted();
    }
    SettingsData& colour(const std::string& name)
    {
        head(2, name);
        // Four channels of two bytes make eight, so the next record starts at a multiple of four
        // without padding.
        for (int channel = 0; channel < 4; ++channel)
            card(0xFFFF, 2);
        return counted();
    }

    // Returns a copy, so a case can shorten or overwrite its bytes, and keep them after a
    // temporary builder is gone.
    std::vector<std::uint8_t> bytes() const { return bytes_; }

private:
    void card(std::uint32_t value, int size)
    {
        for (int i = 0; i < size; ++i) {
            // The shift selects the byte that belongs at place i: 750 is 0x02EE, which in four
            // bytes gives EE 02 00 00, or 00 00 02 EE with the most significant byte first.
            const int shift = 8 * (msbFirst_ ? size - 1 - i : i);
            bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
        }
    }
    void padded(const std::string& text)
    {
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        // Pads by the size of the whole buffer, which fits the text only because each text starts
        // at a multiple of four. The 13 characters of Net/ThemeName get three zeros.
        while (bytes_.size() % 4 != 0)
            bytes_.push_back(0);
    }
    void head(std::uint8_t type, const std::string& name)
    {
        bytes_.push_back(type);
        bytes_.push_back(0);
        card(static_cast<std::uint32_t>(name.size()), 2);
        padded(name);
        card(3, 4);  // the serial of its last change
    }
    SettingsData& counted()
    {
        ++count_;
        // The count comes after the byte-order word and the serial, four bytes each, and is
        // overwritten in place after each record.
        const std::size_t at = 8;
        for (int i = 0; i < 4; ++i) {
            const int shift = 8 * (msbFirst_ ? 3 - i : i);
            bytes_[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(count_ >> shift);
        }
        return *this;
    }

    bool msbFirst_;
    std::uint32_t count_ = 0;
    std::vector<std::uint8_t> bytes_;
};

// A desktop's settings as GNOME's and Xfce's managers publish them, the double-click time among
// strings, colours and other integers of names of every length modulo four.
SettingsData desktop(bool msbFirst)
{
    SettingsData data(msbFirst);
    data.string("Net/ThemeName", "Adwaita-dark")
        .colour("Gtk/Color")
        .integer("Gtk/CursorThemeSize", 48)
        .string("Gtk/FontName", "Cantarell 11")
        .integer("Net/DoubleClickTime", 750)
        .integer("Xft/DPI", 196608);
    return data;
}

struct Case {
    const char* name;
    std::vector<std::uint8_t> data;
    const char* setting;
    std::optional<std::int32_t> expected;
};

std::vector<Case> cases()
{
    std::vector<std::uint8_t> cut = desktop(false).bytes();
    // The last record, Xft/DPI, takes 20 bytes and the double-click record before it 32. Taking
    // off 30 leaves 22 bytes of the latter: its name lacks the final letter, and its serial and
    // value are gone.
    cut.resize(cut.size() - 30);  // ends inside the double-click time's setting
    return {
        {"least significant byte first", desktop(false).bytes(), "Net/DoubleClickTime", 750},
        {"most significant byte first", desktop(true).bytes(), "Net/DoubleClickTime", 750},
        {"the last setting", desktop(true).bytes(), "Xft/DPI", 196608},
        {"negative value", SettingsData(false).integer("Some/Delta", -5).bytes(), "Some/Delta",
         -5},
        {"absent", SettingsData(false).integer("Net/CursorBlinkTime", 1200).bytes(),
         "Net/DoubleClickTime", std::nullopt},
        {"a string of that name is no integer",
         SettingsData(false).string("Net/DoubleClickTime", "750").bytes(), "Net/DoubleClickTime",
         std::nullopt},
        {"a name that only begins alike", SettingsData(false).integer("Net/DoubleClick", 9).bytes(),
         "Net/DoubleClickTime", std::nullopt},
        {"cut short", cut, "Net/DoubleClickTime", std::nullopt},
        {"no data", {}, "Net/DoubleClickTime", std::nullopt},
        {"more settings counted than there are", [] {
             std::vector<std::uint8_t> bytes = SettingsData(false).integer("A/B", 1).bytes();
             // In this byte order byte 8 is the lowest of the count, so the header announces 200
             // settings where one follows. That one has another name, so the search has to go on
             // to where the data ends.
             bytes[8] = 200;
             return bytes;
         }(),
         "Net/DoubleClickTime", std::nullopt},
    };
}

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class XSettingsIntegerTest : public ::testing::TestWithParam<Case> {};

TEST_P(XSettingsIntegerTest, ReadsTheSettingOrNothing)
{
    const Case& c = GetParam();
    EXPECT_EQ(xSettingsInteger(c.data, c.setting), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Data, XSettingsIntegerTest, ::testing::ValuesIn(cases()), CaseName{});

}  // namespace
