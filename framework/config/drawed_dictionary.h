#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

namespace DrawedDictionary {

// Empty common base so editors can recognise every dictionary.
class PDictionary {
public:
    virtual ~PDictionary() = default;
};

// A map kept twice: as two parallel lists (the stored, editable form) and as a
// map used at run time. Each side is rebuilt from the other on demand.
template <class K, class V>
class Dictionary : public PDictionary {
public:
    Dictionary() {
        UpdateTypes();
        UpdateDictionary();
    }

    void UpdateTypes() {
        _KType = typeid(K).name();
        _VType = typeid(V).name();
    }

    // The first of several equal keys wins; later duplicates leave the lists.
    void UpdateDictionary() {
        _dictionary.clear();
        _order.clear();
        const std::size_t n = std::min(_keys.size(), _values.size());
        _keys.resize(n);
        _values.resize(n);
        std::vector<K> keys;
        std::vector<V> values;
        for (std::size_t i = 0; i < n; ++i) {
            if (IsNullKey(_keys[i]) || _dictionary.contains(_keys[i])) continue;
            _dictionary.emplace(_keys[i], _values[i]);
            _order.push_back(_keys[i]);
            keys.push_back(_keys[i]);
            values.push_back(_values[i]);
        }
        _keys = std::move(keys);
        _values = std::move(values);
    }

    void UpdateTV() {
        _keys.clear();
        _values.clear();
        for (const K& k : _order) {
            _keys.push_back(k);
            _values.push_back(_dictionary.at(k));
        }
    }

    // The editor's add-row action: the lists only.
    void AddNull(K key, V value) {
        _keys.push_back(std::move(key));
        _values.push_back(std::move(value));
    }

    void RemoveID(int id) {
        UpdateTypes();
        if (id >= 0 && static_cast<std::size_t>(id) < _keys.size() && static_cast<std::size_t>(id) < _values.size()) {
            _keys.erase(_keys.begin() + id);
            _values.erase(_values.begin() + id);
        }
        UpdateDictionary();
        UpdateTV();
    }

    void Remove(const K& key) {
        UpdateTypes();
        if (_dictionary.erase(key)) std::erase(_order, key);
        UpdateTV();
    }

    // An existing key keeps its value.
    void Add(K key, V value) {
        UpdateTypes();
        if (!_keys.empty() && _dictionary.empty()) UpdateDictionary();
        if (std::find(_keys.begin(), _keys.end(), key) == _keys.end() && !_dictionary.contains(key)) {
            _order.push_back(key);
            _dictionary.emplace(std::move(key), std::move(value));
        }
        UpdateTV();
    }

    // A missing key reads as V's default and is not added.
    [[nodiscard]] V Get(const K& key) {
        if (_dictionary.empty()) UpdateDictionary();
        auto it = _dictionary.find(key);
        return it == _dictionary.end() ? V{} : it->second;
    }
    [[nodiscard]] V operator[](const K& key) { return Get(key); }

    // The lists follow only at the next UpdateTV.
    void Set(const K& key, V value) {
        if (_dictionary.empty()) UpdateDictionary();
        auto [it, added] = _dictionary.insert_or_assign(key, std::move(value));
        if (added) _order.push_back(key);
    }

    [[nodiscard]] const std::vector<K>& keys() const noexcept { return _keys; }
    [[nodiscard]] const std::vector<V>& values() const noexcept { return _values; }
    [[nodiscard]] const std::map<K, V>& map() const noexcept { return _dictionary; }
    [[nodiscard]] const std::string& keyType() const noexcept { return _KType; }
    [[nodiscard]] const std::string& valueType() const noexcept { return _VType; }

private:
    template <class T>
    static bool IsNullKey(const T& key) {
        if constexpr (std::is_pointer_v<T>) return key == nullptr;
        else return false;
    }

    std::string _KType;
    std::string _VType;
    std::vector<K> _keys;
    std::vector<V> _values;
    std::map<K, V> _dictionary;
    std::vector<K> _order;  // enumeration order of the map: insertion order
};

}  // namespace DrawedDictionary
