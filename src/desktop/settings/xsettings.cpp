#include "desktop/settings/xsettings.h"

#include <cstddef>

namespace {

enum SettingType : std::uint8_t { kInteger = 0, kString = 1, kColour = 2 };

// Walks the data front to back; any read past the end leaves it failed.
class Reader {
public:
    Reader(std::span<const std::uint8_t> data, bool mostSignificantFirst)
        : data_(data), msbFirst_(mostSignificantFirst)
    {
    }

    bool ok() const { return ok_; }

    std::uint32_t Card(std::size_t bytes)
    {
        if (!Have(bytes))
            return 0;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < bytes; ++i) {
            const std::uint32_t byte = data_[at_ + (msbFirst_ ? i : bytes - 1 - i)];
            value = (value << 8) | byte;
        }
        at_ += bytes;
        return value;
    }

    std::string_view Text(std::size_t length)
    {
        if (!Have(length))
            return {};
        const std::string_view text(reinterpret_cast<const char*>(data_.data() + at_), length);
        at_ += length;
        return text;
    }

    // Fields of other lengths are padded to the next multiple of four bytes.
    static std::size_t Padding(std::size_t length) { return (4 - length % 4) % 4; }
    void SkipPadded(std::size_t length) { Skip(length + Padding(length)); }
    void Skip(std::size_t bytes)
    {
        if (Have(bytes))
            at_ += bytes;
    }

private:
    bool Have(std::size_t bytes)
    {
        if (!ok_ || data_.size() - at_ < bytes)
            ok_ = false;
        return ok_;
    }

    std::span<const std::uint8_t> data_;
    bool msbFirst_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

}  // namespace

std::optional<std::int32_t> XSettingsInteger(std::span<const std::uint8_t> data,
                                             std::string_view name)
{
    if (data.empty())
        return std::nullopt;
    Reader reader(data, data[0] != 0);
    reader.Skip(4);  // byte order and three unused bytes
    reader.Skip(4);  // the manager's serial
    const std::uint32_t count = reader.Card(4);
    for (std::uint32_t i = 0; i < count && reader.ok(); ++i) {
        const auto type = static_cast<std::uint8_t>(reader.Card(1));
        reader.Skip(1);
        const std::uint32_t nameLength = reader.Card(2);
        const std::string_view settingName = reader.Text(nameLength);
        reader.Skip(Reader::Padding(nameLength));
        reader.Skip(4);  // the serial of the setting's last change
        switch (type) {
        case kInteger: {
            const auto value = static_cast<std::int32_t>(reader.Card(4));
            if (reader.ok() && settingName == name)
                return value;
            break;
        }
        case kString: reader.SkipPadded(reader.Card(4)); break;
        case kColour: reader.Skip(8); break;
        default: return std::nullopt;  // of a kind unknown, so of a length unknown
        }
    }
    return std::nullopt;
}
