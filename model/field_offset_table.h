#pragma once

#include <array>
#include <cstdint>

#include "model/field_index.h"

namespace q5 {

inline constexpr int kFieldCount = 369;

extern const std::array<std::uint16_t, kFieldCount> kStaticFieldLayout;

// The live table through which every codec finds its field. All zero until the first accepted
// model check; a failed check leaves the previous table in place.
class FieldOffsetTable {
  public:
    std::uint16_t operator[](int field) const {
        return (field >= 0 && field < kFieldCount) ? live_[field] : 0;
    }
    void Set(int field, std::uint16_t offset) {
        if (field >= 0 && field < kFieldCount) live_[field] = offset;
    }
    void LoadStaticLayout() { live_ = kStaticFieldLayout; }

  private:
    std::array<std::uint16_t, kFieldCount> live_{};
};

}  // namespace q5
