#pragma once
// The program-wide list of a record class (TPerson::list, TNation::list ...)
// and the list sort every sorted class uses.
//
// Members are shared: a club's squad holds the same person objects as
// TPerson::list, and an object lives while any list or variable holds it.
// A list "exists" from its first append (or Make) until Drop: some callers
// load a list only when it does not exist yet.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

// Sorts by cmp(a, b), which answers -1 (a first), 1 (a after b) or 0.
// The classes answer -1 for different objects with equal keys and 0 for a
// key they do not know, so this is not a strict weak ordering and std::sort
// must not see it. This bottom-up merge sort takes the left element unless
// the comparison (negated when descending) is above 0. So an ascending sort
// keeps equal keys in their order, a descending sort reverses them, an
// unknown key leaves the list as it was in both directions, and any answer
// of cmp, consistent or not, is safe.
template <typename T, typename Cmp>
void SortList(std::vector<T>& items, bool ascending, Cmp cmp)
{
    const std::size_t n = items.size();
    if (n < 2) return;
    std::vector<T> merged(n);
    for (std::size_t width = 1; width < n; width *= 2) {
        for (std::size_t lo = 0; lo < n; lo += 2 * width) {
            const std::size_t mid = std::min(lo + width, n), hi = std::min(lo + 2 * width, n);
            std::size_t i = lo, j = mid, k = lo;
            while (i < mid && j < hi) {
                const int c = cmp(items[i], items[j]);
                if ((ascending ? c : -c) <= 0)
                    merged[k++] = std::move(items[i++]);
                else
                    merged[k++] = std::move(items[j++]);
            }
            while (i < mid) merged[k++] = std::move(items[i++]);
            while (j < hi) merged[k++] = std::move(items[j++]);
        }
        items.swap(merged);
    }
}

template <typename T>
class TClassList {
public:
    using Ptr = std::shared_ptr<T>;

    bool Exists() const { return made_; }
    void Make() { made_ = true; }
    // Empties the list; it still exists.
    void Clear() { items_.clear(); }
    // Empties the list and forgets that it existed.
    void Drop()
    {
        items_.clear();
        made_ = false;
    }
    const Ptr& Append(Ptr item)
    {
        made_ = true;
        items_.push_back(std::move(item));
        return items_.back();
    }

    std::size_t Count() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }
    const Ptr& operator[](std::size_t i) const { return items_[i]; }
    const Ptr& First() const { return items_.front(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    std::vector<Ptr>& Items() { return items_; }
    const std::vector<Ptr>& Items() const { return items_; }

    // Sorts by T::Compare under the class's current sort key.
    void Sort(bool ascending = true)
    {
        SortList(items_, ascending, [](const Ptr& a, const Ptr& b) { return a->Compare(*b); });
    }

private:
    std::vector<Ptr> items_;
    bool made_ = false;
};

// Three-way answer of the Compare methods for one key: -1 before, 1 after.
// Equal keys answer -1 ("before"), as the list sort expects.
template <typename V>
int CompareKey(const V& mine, const V& other)
{
    return other < mine ? 1 : -1;
}
