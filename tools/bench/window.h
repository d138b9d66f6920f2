#pragma once

namespace bench {

/// Starts a new game in a real window, walks to the table, and prints how long the start took and
/// what the menu and the table cost at rest.
void MeasureWindow(int restSeconds);

}  // namespace bench
