/*
 * Writes little-endian integers, address octets and short texts into a zero-filled byte buffer,
 * and computes and stores the checksum of a parameter block. The wider writes are built from
 * put_u8, which keeps only the low byte, so every write keeps just the low bits that fit its
 * field.
 */
#include "image/byte_image.h"

#include <QtGlobal>

#include <array>

namespace Image {

void Byte_Image::put_u8(int offset, std::uint32_t value)
{
    bytes_[offset] = char(value & 0xFF);
}

void Byte_Image::put_u16(int offset, std::uint32_t value)
{
    put_u8(offset, value);
    put_u8(offset + 1, value >> 8);
}

void Byte_Image::put_u32(int offset, std::uint32_t value)
{
    // The low half goes first: for example, 0x12345678 at offset 0 becomes the bytes 78 56 34 12.
    put_u16(offset, value);
    put_u16(offset + 2, value >> 16);
}

void Byte_Image::put(int offset, int width, std::uint32_t value)
{
    switch (width) {
    case 1:
        put_u8(offset, value);
        break;
    case 2:
        put_u16(offset, value);
        break;
    default:
        Q_ASSERT(width == 4);
        put_u32(offset, value);
        break;
    }
}

void Byte_Image::put_all(std::initializer_list<Fixed_Field> fields)
{
    for (const Fixed_Field& f : fields)
        put(f.offset, f.width, f.value);
}

void Byte_Image::put_octets(int offset, const std::array<int, 4>& octets)
{
    for (int i = 0; i < 4; ++i)
        put_u8(offset + i, std::uint32_t(octets[i]));
}

void Byte_Image::put_text(int offset, int width, QStringView text)
{
    Q_ASSERT(text.size() <= width);
    // The loop also stops at width, so a text that is too long cannot write past its field when
    // Q_ASSERT is compiled out.
    for (qsizetype i = 0; i < text.size() && i < width; ++i)
        put_u8(offset + int(i), text[i].unicode());
}

std::uint32_t Block_Checksum(const Byte_Image& block)
{
    std::uint32_t sum = 0;
    // at() returns each byte unsigned, so a byte of 0x80 or above adds 128 to 255 to the sum
    // rather than a negative value.
    for (int i = 0; i < Checksum_Offset; ++i)
        sum += block.at(i);
    return sum;
}

void Seal_Parameter_Block(Byte_Image& block)
{
    Q_ASSERT(block.size() == Parameter_Block_Size);
    block.put_u32(Checksum_Offset, Block_Checksum(block));
}

std::uint32_t Baud_Rate_Table(int index)
{
    static constexpr std::array<std::uint32_t, 11> rates = {
        1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 230400, 460800, 921600};
    if (index < 0 || index >= int(rates.size()))
        return 9600;
    return rates[index];
}

} // namespace Image
