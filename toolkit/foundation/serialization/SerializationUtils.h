#pragma once

#include "toolkit/foundation/sequences/Sequence.h"
#include "toolkit/foundation/serialization/BinaryReader.h"
#include "toolkit/foundation/serialization/BinaryWriter.h"

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace OrvantaTools {

/// A record that writes its fields and reads them back in the same order.
class IBinarySerializable {
public:
    virtual ~IBinarySerializable() = default;

    virtual void Write(BinaryWriter& bw) const = 0;
    virtual void Read(BinaryReader& br) = 0;
};

namespace SerializationUtils {

/// Writes a 32-bit count, then calls `serialize(item)` for each item. `InvalidOperationError` when the list
/// changes its length meanwhile.
void WriteList(const Utils::IndexedList auto& list, BinaryWriter& bw, auto serialize) {
    const int count = Utils::CountOf(list);
    bw.WriteInt32(count);
    for (int i = 0; i < count; ++i) {
        Utils::Call(serialize, Utils::At(list, i));
        if (Utils::CountOf(list) != count)
            throw InvalidOperationError("the list changed while it was being written");
    }
}

/// Empties `list`, reads the count and appends that many results of `deserialize()`; a negative count reads
/// none. The list grows only as items arrive, so a false count ends in `EndOfStreamError`, with the items
/// read so far left in the list.
template <class T>
void ReadList(std::vector<T>& list, BinaryReader& br, auto deserialize) {
    list.clear();
    for (int left = br.ReadInt32(); left > 0; --left) {
        list.push_back(Utils::Call(deserialize));
        // Items that take no bytes never reach the end of the stream by themselves.
        if (list.size() > br.size())
            throw EndOfStreamError("a list counts more items than its stream has bytes");
    }
}

template <std::derived_from<IBinarySerializable> T>
void WriteList(const std::vector<T>& list, BinaryWriter& bw) {
    WriteList(list, bw, [&](const T& item) { item.Write(bw); });
}

template <std::derived_from<IBinarySerializable> T>
void ReadList(std::vector<T>& list, BinaryReader& br) {
    ReadList(list, br, [&] {
        T item;
        item.Read(br);
        return item;
    });
}

/// Standard Base64 with padding and without line breaks.
std::string EncodeToString(const Bytes& encodedBytes);
/// Absent bytes give an absent text.
std::optional<std::string> EncodeToString(const std::optional<Bytes>& encodedBytes);

/// Nothing for an absent or empty text. Blanks, tabs and line breaks are skipped; anything else that is not
/// Base64 throws `FormatError`.
std::optional<Bytes> DecodeFromString(std::optional<std::string_view> encodedString);

} // namespace SerializationUtils
} // namespace OrvantaTools
