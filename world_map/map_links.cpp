/*
 * Both callbacks look the map up when they are called, so they can be installed before a map
 * exists.
 */
#include "world_map/map_links.h"

#include "lobby/lobby_links.h"
#include "world_map/manager/map_manager.h"

void InstallMapLinks() {
    auto& links = Lobby::LobbyLinks::Get();
    links.showMap = [] {
        if (mapManager* map = mapManager::MapManager.get()) map->ShowScene();
    };
    links.hideMap = [] {
        if (mapManager* map = mapManager::MapManager.get()) map->HideScene();
    };
}
