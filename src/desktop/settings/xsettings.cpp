#include "desktop/settings/xsettings.h"

#include <cstddef>

namespace {

enum SettingType : std::uint8_t { Integer = 0, String = 1, Colour = 2 };

// Walks the data front to back; any read past the end leaves it failed.
class Reader {
public:
    Reader(std::span<const std::uint8_t> data, bool mostSignificantFirst)
        : data_(data), msbFirst_(mostSignificantFirst)
    {
    }

    bool ok() const { return ok_; }

    std::uint32_t card(std::size_t bytes)
    {
        if (!have(bytes))
            return 0;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < bytes; ++i) {
            const std::uint32_t byte = data_[at_ + (msbFirst_ ? i : bytes - 1 - i)];
            value = (value << 8) | byte;
        }
        at_ += bytes;
        return value;
    }

    std::string_view text(std::size_t length)
    {
        if (!have(length))
            return {};
        const std::string_view text(reinterpret_cast<const char*>(data_.data() + at_), length);
        at_ += length;
        return text;
    }

    // Fields of other lengths are padded to the next multiple of four bytes.
    static std::size_t padding(std::size_t length) { return (4 - length % 4) % 4; }
    void skipPadded(std::size_t length) { skip(length + padding(length)); }
    void skip(std::size_t bytes)
    {
        if (have(bytes))
            at_ += bytes;
    }

private:
    bool have(std::size_t bytes)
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

std::optional<std::int32_t> xSettingsInteger(std::span<const std::uint8_t> data,
                                             std::string_view name)
{
    if (data.empty())
        return std::nullopt;
    Reader reader(data, data[0] != 0);
    reader.skip(4);  // byte order and three unused bytes
    reader.skip(4);  // the manager's serial
    const std::uint32_t count = reader.card(4);
    for (std::uint32_t i = 0; i < count && reader.ok(); ++i) {
        const auto type = static_cast<std::uint8_t>(reader.card(1));
        reader.skip(1);
        const std::uint32_t nameLength = reader.card(2);
        const std::string_view settingName = reader.text(nameLength);
        reader.skip(Reader::padding(nameLength));
        reader.skip(4);  // the serial of the setting's last change
        switch (type) {
        case Integer: {
            const auto value = static_cast<std::int32_t>(reader.card(4));
            if (reader.ok() && settingName == name)
                return value;
            break;
        }
        case String: reader.skipPadded(reader.card(4)); break;
        case Colour: reader.skip(8); break;
        default: return std::nullopt;  // of a kind unknown, so of a length unknown
        }
    }
    return std::nullopt;
}
