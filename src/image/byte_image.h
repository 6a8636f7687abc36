#pragma once

#include <QByteArray>
#include <QStringView>

#include <array>
#include <cstdint>
#include <initializer_list>

namespace Image {

// A value the layout fixes, or a reset value: (offset, width in bytes, value).
struct Fixed_Field {
    int offset;
    int width;
    std::uint32_t value;
};

// A fixed-size piece of a device image: the whole bank A image or one 2048-byte
// parameter block. The device reads every integer wider than a byte
// little-endian, and a number keeps only the low bits that fit its field, so a
// port of 70000 in a 16-bit field is 4464 and -1 is 0xFFFF.
class Byte_Image {
public:
    explicit Byte_Image(int size)
        : bytes_(size, '\0')
    {
    }

    void put_u8(int offset, std::uint32_t value);
    void put_u16(int offset, std::uint32_t value);
    void put_u32(int offset, std::uint32_t value);
    // A field of 1, 2 or 4 bytes, as a layout table gives it.
    void put(int offset, int width, std::uint32_t value);
    void put_all(std::initializer_list<Fixed_Field> fields);
    // The four octets of an address, one byte each, in the order given.
    void put_octets(int offset, const std::array<int, 4>& octets);

    // Short_Text_Field: one byte per character, the low 8 bits of its UTF-16
    // code unit, from the field's first byte on. No terminator: the rest of the
    // field keeps its zero bytes. The caller has already made the text fit.
    void put_text(int offset, int width, QStringView text);

    std::uint8_t at(int offset) const { return std::uint8_t(bytes_[offset]); }
    int size() const { return int(bytes_.size()); }
    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

// Every parameter block is 2048 bytes and ends with its checksum.
inline constexpr int Parameter_Block_Size = 2048;
inline constexpr int Checksum_Offset = Parameter_Block_Size - 4;

// The 32-bit sum, modulo 2^32, of the block's bytes 0 to 2043 taken as values
// 0 to 255; the device refuses a block whose last four bytes do not hold it.
std::uint32_t Block_Checksum(const Byte_Image& block);

// Stores the checksum in the last four bytes of a parameter block.
void Seal_Parameter_Block(Byte_Image& block);

// Baud_Rate_Table: the list index of BAUD as a rate in bits per second; an
// index outside the list gives 9600.
std::uint32_t Baud_Rate_Table(int index);

} // namespace Image
