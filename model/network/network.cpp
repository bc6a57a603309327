/*
 * Allocates networks with plain new, because std::make_unique cannot reach the private
 * constructors.
 */
#include "model/network/network.h"

namespace zorvak {

std::unique_ptr<Network> Network::create() { return std::unique_ptr<Network>(new Network()); }

std::unique_ptr<Network> Network::clone() const { return std::unique_ptr<Network>(new Network(*this)); }

}  // namespace zorvak
