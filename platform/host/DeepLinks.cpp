/*
 * A first-in, first-out queue without a lock: each link is handed out once, and an empty queue
 * gives nothing.
 */
#include "platform/host/DeepLinks.h"

#include <deque>

namespace DeepLinks {
namespace {

std::deque<std::string> links;

}  // namespace

void Push(std::string link) {
    links.push_back(std::move(link));
}

std::optional<std::string> Take() {
    if (links.empty()) return std::nullopt;
    std::string link = std::move(links.front());
    links.pop_front();
    return link;
}

}  // namespace DeepLinks
