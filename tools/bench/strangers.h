#pragma once

namespace bench {

/// Starts a shared server and prints, for each way tried of holding it from 8 addresses, how many of a
/// player's version checks, one every 100 ms on a kept connection, were answered within `seconds`, and
/// how long they waited.
void MeasureStrangers(int seconds);

}  // namespace bench
