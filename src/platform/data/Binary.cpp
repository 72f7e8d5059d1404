#include "platform/data/Binary.h"

#include <fmt/format.h>

#include <bit>
#include <utility>

namespace Platform {
namespace {

constexpr int MAX_DEPTH = 256;

/// The byte in front of a JSON value. These numbers are stored in files.
enum class Kind : char { Null, Bool, Int32, Int64, Float, Double, String, List, Table };

void AppendLittleEndian(std::string& bytes, uint64_t value, size_t size) {
    for (size_t i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

uint64_t FromLittleEndian(std::string_view bytes) {
    uint64_t value = 0;
    for (size_t i = 0; i < bytes.size(); ++i) value |= uint64_t{static_cast<uint8_t>(bytes[i])} << (8 * i);
    return value;
}

}  // namespace

BinaryWriter::BinaryWriter(BinaryFormat format) {
    WriteString(format.name);
    WriteInt32(format.version);
}

void BinaryWriter::WriteBool(bool value) {
    m_bytes += static_cast<char>(value);
}

void BinaryWriter::WriteInt32(int32_t value) {
    AppendLittleEndian(m_bytes, static_cast<uint32_t>(value), sizeof(value));
}

void BinaryWriter::WriteInt64(int64_t value) {
    AppendLittleEndian(m_bytes, static_cast<uint64_t>(value), sizeof(value));
}

void BinaryWriter::WriteFloat(float value) {
    WriteInt32(std::bit_cast<int32_t>(value));
}

void BinaryWriter::WriteDouble(double value) {
    WriteInt64(std::bit_cast<int64_t>(value));
}

void BinaryWriter::WriteString(std::string_view value) {
    WriteCount(value.size());
    m_bytes += value;
}

void BinaryWriter::WriteCount(size_t count) {
    if (!std::in_range<int32_t>(count)) throw BinaryError("too many elements");
    WriteInt32(static_cast<int32_t>(count));
}

void BinaryWriter::WriteJson(const Json& value) {
    const auto begin = [this](Kind kind) { m_bytes += static_cast<char>(kind); };
    if (const auto* truth = value.If<bool>()) {
        begin(Kind::Bool);
        WriteBool(*truth);
    } else if (const auto* narrow = value.If<int32_t>()) {
        begin(Kind::Int32);
        WriteInt32(*narrow);
    } else if (const auto* wide = value.If<int64_t>()) {
        begin(Kind::Int64);
        WriteInt64(*wide);
    } else if (const auto* single = value.If<float>()) {
        begin(Kind::Float);
        WriteFloat(*single);
    } else if (const auto* precise = value.If<double>()) {
        begin(Kind::Double);
        WriteDouble(*precise);
    } else if (const auto* text = value.If<std::string>()) {
        begin(Kind::String);
        WriteString(*text);
    } else if (const auto* list = value.If<JsonList>()) {
        begin(Kind::List);
        WriteCount(list->size());
        for (const Json& item : *list) WriteJson(item);
    } else if (const auto* table = value.If<JsonTable>()) {
        begin(Kind::Table);
        WriteCount(table->size());
        for (const auto& [key, member] : *table) {
            WriteString(key);
            WriteJson(member);
        }
    } else {
        begin(Kind::Null);
    }
}

BinaryReader::BinaryReader(std::string_view bytes, BinaryFormat format) : m_rest(bytes) {
    if (ReadString() != format.name) throw BinaryError(fmt::format("not a {} file", format.name));
    if (const int32_t version = ReadInt32(); version != format.version) {
        throw BinaryError(fmt::format("a {} file of version {}, not {}", format.name, version, format.version));
    }
}

std::string_view BinaryReader::Take(size_t count) {
    if (count > m_rest.size()) throw BinaryError("the data ends too soon");
    const std::string_view taken = m_rest.substr(0, count);
    m_rest.remove_prefix(count);
    return taken;
}

bool BinaryReader::ReadBool() {
    return Take(1).front() != 0;
}

int32_t BinaryReader::ReadInt32() {
    return static_cast<int32_t>(FromLittleEndian(Take(sizeof(int32_t))));
}

int64_t BinaryReader::ReadInt64() {
    return static_cast<int64_t>(FromLittleEndian(Take(sizeof(int64_t))));
}

float BinaryReader::ReadFloat() {
    return std::bit_cast<float>(ReadInt32());
}

double BinaryReader::ReadDouble() {
    return std::bit_cast<double>(ReadInt64());
}

std::string BinaryReader::ReadString() {
    return std::string(Take(ReadCount()));
}

size_t BinaryReader::ReadCount() {
    const int32_t count = ReadInt32();
    if (count < 0 || std::cmp_greater(count, m_rest.size())) throw BinaryError("a count exceeds the data");
    return static_cast<size_t>(count);
}

Json BinaryReader::ReadJson() {
    return ReadJson(0);
}

Json BinaryReader::ReadJson(int depth) {
    if (depth > MAX_DEPTH) throw BinaryError("nested too deeply");
    switch (static_cast<Kind>(Take(1).front())) {
        case Kind::Null: return nullptr;
        case Kind::Bool: return ReadBool();
        case Kind::Int32: return ReadInt32();
        case Kind::Int64: return ReadInt64();
        case Kind::Float: return ReadFloat();
        case Kind::Double: return ReadDouble();
        case Kind::String: return ReadString();
        case Kind::List: {
            JsonList list;
            for (size_t left = ReadCount(); left > 0; --left) list.push_back(ReadJson(depth + 1));
            return list;
        }
        case Kind::Table: {
            JsonTable table;
            for (size_t left = ReadCount(); left > 0; --left) {
                std::string key = ReadString();
                table.Set(std::move(key), ReadJson(depth + 1));
            }
            return table;
        }
    }
    throw BinaryError("a value of an unknown kind");
}

}  // namespace Platform
