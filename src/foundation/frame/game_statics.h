#pragma once

#include "foundation/frame/sorting_layers.h"

/// Names that the room, the save, the back-end and the store agree on.
namespace lunora::inline foundation::GameStatics {

inline constexpr int SORTING_LAYER_TEMP_OBJECT_NAME = SortingLayer::TempObject;
inline constexpr int SORTING_LAYER_FURNITURES_NAME = SortingLayer::Furnitures;
inline constexpr int SORTING_LAYER_FLOOR_GROUND_NAME = SortingLayer::FloorGround;
inline constexpr int SORTING_LAYER_MAT_GROUND_NAME = SortingLayer::MatGround;
inline constexpr int SORTING_LAYER_ORDER_TEMP_FURN = 100;

/// The picking layer of furniture, as a mask.
inline constexpr unsigned LAYER_FURNITURES = 1u << 1;

/// What the name of a `FurnitureLayer` holds when its pieces stand on the ground, or hang.
inline constexpr char FURNITURE_LAYER_GROUND[] = "Ground";
inline constexpr char FURNITURE_LAYER_WALL[] = "Wall";

/// The colour and rotation that a furniture's icon shows.
inline constexpr char DEF_COLOR_FURN[] = "A";
inline constexpr char DEF_ROTATION_FURN[] = "1";

inline constexpr char PREFS_USER_DATA[] = "PREFS_USER_DATA";
inline constexpr char PREFS_DEVICE_ID[] = "PREFS_DEVICE_ID";
inline constexpr char PREFS_ACCESS_TOKEN[] = "PREFS_ACCESS_TOKEN";
inline constexpr char PREFS_ACCESS_TOKEN_EXPIRATION[] = "PREFS_ACCESS_TOKEN_EXPIRATION";
inline constexpr char PREFS_REFRESH_TOKEN[] = "PREFS_REFRESH_TOKEN";
inline constexpr char PREFS_REFRESH_TOKEN_EXPIRATION[] = "PREFS_REFRESH_TOKEN_EXPIRATION";

/// 1 once this record has been through a login, and 1 once its latest upload has been accepted.
inline constexpr char kHasLoggedInKey[] = "isFirstTimeLogin";
inline constexpr char kUploadedKey[] = "isUpdateDataToServer";

/// The back-end's error messages that call for new tokens, and for a new device login.
inline constexpr char EXPIRED_TOKEN[] = "Unauthorized";
inline constexpr char INVALID_TOKEN[] = "Please login again";

/// The seconds that the board's effects are measured in.
inline constexpr float vfxWait = 0.5f;

inline constexpr char HEART_OFFER[] = "offer_hearts";

}  // namespace lunora::inline foundation::GameStatics
