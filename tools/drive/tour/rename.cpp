#include "drive/crowd.h"
#include "drive/tour.h"

namespace drive {

void TourRename(Tour& tour) {
    Player& player = tour.player;
    const auto propose = [&](const char* name) {
        player.Tap("InputField");
        player.Type(name);
        player.Tap("btn_RenameConfirm");
    };
    const auto answer = [&](const char* picture, const char* button) {
        tour.Picture(picture);
        player.Tap(button);
    };
    Join(player, {.name = "Augustin"});

    player.Tap("btn_menuPersonal_Rename");
    tour.Picture("rename");
    player.Tap("InputField");
    tour.Picture("rename_keyboard");
    player.Type("Why not?");
    answer("rename_refused", "btn_pop_No");
    propose("Marguerite");
    answer("rename_same", "btn_pop_No");
    propose("Augustin");
    answer("rename_free", "btn_pop_Yes");
    answer("rename_taken", "btn_pop_No");
    propose("Daisy 雛菊");
    player.Tap("btn_pop_Yes");
    answer("rename_done", "btn_pop_No");
    tour.Picture("rename_again");
    propose("Margot");
    answer("rename_paid", "btn_pop_No");
    player.Save().Diamond = 0;
    propose("Margot");
    tour.Picture("rename_too_few_diamonds");
}

}  // namespace drive
