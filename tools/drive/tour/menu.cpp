#include "drive/tour.h"

namespace drive {

void TourMenu(Tour& tour) {
    tour.Picture("menu");
}

}  // namespace drive
