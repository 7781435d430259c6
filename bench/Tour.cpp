#include "bench/Tour.h"

namespace Tour {
namespace {

constexpr std::string_view kListKeyEnd = "_scroll_p99_ms";
/// The home screen's keys: it is a page of blocks, with budgets of its own, and no list.
constexpr std::string_view kHomeKeys[] = {"home_scroll_p99_ms", "long_scroll_p99_ms"};

}  // namespace

void AddWorstList(Json& medians) {
    std::optional<double> worst;
    for (const auto& [key, value] : medians.Members()) {
        if (!key.ends_with(kListKeyEnd) || std::ranges::find(kHomeKeys, key) != std::end(kHomeKeys)) continue;
        worst = std::max(worst.value_or(value.ToDouble()), value.ToDouble());
    }
    if (worst) medians.Set("list_scroll_p99_ms", *worst);
}

}  // namespace Tour
