#pragma once
// What a caller worked out from rows of one table, by key, kept while the
// table's stamp (Recordset::tableStamp) stays the same: any write to the
// table, by this program or another, drops it all.
#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace platform::dao {

template <class V, class K = std::string>
class KeptByStamp {
public:
    // The value kept for `key` under `stamp`, or nullptr.
    const V* find(std::uint64_t stamp, const K& key)
    {
        if (stamp != stamp_) {
            kept_.clear();
            stamp_ = stamp;
        }
        const auto it = kept_.find(key);
        return it == kept_.end() ? nullptr : &it->second;
    }
    // Keeps `value` for `key` under the stamp of the last find.
    const V& keep(const K& key, V value) { return kept_.insert_or_assign(key, std::move(value)).first->second; }

    // The same for a single value, kept with no key.
    const V* find(std::uint64_t stamp) { return find(stamp, K{}); }
    const V& keep(V value) { return keep(K{}, std::move(value)); }

    std::size_t size() const { return kept_.size(); }

private:
    std::map<K, V> kept_;
    std::uint64_t stamp_ = 0;
};

} // namespace platform::dao
