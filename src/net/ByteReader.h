#pragma once
// ByteReader: a read cursor over received bytes (a frame payload, a head and body). It never
// reads past the end: reads there return fewer bytes (or -1 for a single byte), which the
// codec turns into zero bytes or 255 as the wire contract wants for short bodies. It counts the
// bytes asked for beyond the end (Missing), so the codec can tell a short body.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace game {

class ByteReader {
public:
    ByteReader() = default;
    explicit ByteReader(std::span<const uint8_t> data) : data_(data) {}

    size_t Length() const { return data_.size(); }                 // total bytes
    size_t Position() const { return pos_; }                       // bytes consumed so far
    size_t Remaining() const { return data_.size() - pos_; }       // bytes still unread
    void Seek(size_t position) { pos_ = position < data_.size() ? position : data_.size(); }
    const uint8_t* Current() const { return data_.data() + pos_; }  // next unread byte
    // Moves past `count` bytes; `count` must not exceed Remaining().
    void Advance(size_t count) { pos_ += count; }

    // Bytes asked for past the end so far (by ReadByte and Read).
    size_t Missing() const { return missing_; }

    // The next byte, or -1 at the end (the position then stays).
    int ReadByte() {
        if (pos_ < data_.size()) return data_[pos_++];
        ++missing_;
        return -1;
    }

    // Copies up to `count` bytes into `out`; returns how many were available.
    size_t Read(uint8_t* out, size_t count) {
        size_t n = count < Remaining() ? count : Remaining();
        if (n) std::memcpy(out, data_.data() + pos_, n);
        pos_ += n;
        missing_ += count - n;
        return n;
    }

private:
    std::span<const uint8_t> data_;
    size_t pos_ = 0;
    size_t missing_ = 0;
};

}  // namespace game
