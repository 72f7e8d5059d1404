#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/data/Json.h"

namespace Platform {

struct BinaryError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Names what a file holds. Raise the version whenever the order or meaning of its values changes.
struct BinaryFormat {
    std::string_view name;
    int32_t version = 1;
};

/// The binary form of cache files: the format, then little-endian values in the order they were written.
class BinaryWriter {
public:
    explicit BinaryWriter(BinaryFormat format);

    void WriteBool(bool value);
    void WriteInt32(int32_t value);
    void WriteInt64(int64_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteString(std::string_view value);
    /// The number of elements that follow.
    void WriteCount(size_t count);
    /// Keeps member order and the kind of every number.
    void WriteJson(const Json& value);

    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

/// Reads what a BinaryWriter wrote, trusting none of it: every operation throws BinaryError rather than read past the
/// end. The bytes must outlive the reader. Whatever follows the last value read is ignored.
class BinaryReader {
public:
    /// Throws BinaryError when the bytes are of another format or version.
    BinaryReader(std::string_view bytes, BinaryFormat format);

    bool ReadBool();
    int32_t ReadInt32();
    int64_t ReadInt64();
    float ReadFloat();
    double ReadDouble();
    std::string ReadString();
    /// Never more than the number of bytes that are left.
    size_t ReadCount();
    Json ReadJson();

private:
    std::string_view Take(size_t count);
    Json ReadJson(int depth);

    std::string_view m_rest;
};

}  // namespace Platform
