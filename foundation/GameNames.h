#pragma once

// Names shared by the whole game: notifications, the system-font name, the
// hero's costumes and his animation ids. A name is spelled once, here; the
// data files (scene files, tables) use the same strings.
//
// Some names keep their historical misspellings ("NOTIFACATION", "CHGED",
// "DONWAPP") because the data and the observers match them byte for byte.

#include <array>

// Notifications exchanged through engine::NotificationCenter. The comment
// says what the poster attaches as the object.
// a frame event fired in a scene-file timeline or a hero animation; the event's name as an engine::StringObject.
inline constexpr const char* NOTIFACATION_TIME_LINE_EVENT = "NOTIFACATION_TIME_LINE_EVENT";
// the hero finished one move of a walk; no object.
inline constexpr const char* NOTIFACATION_ACTOR_MOVE_STOP = "NOTIFACATION_ACTOR_MOVE_STOP";
// a prop entered the inventory; the prop.
inline constexpr const char* NOTIFACATION_GET_PROP = "NOTIFACATION_GET_PROP";
// a prop was used (whether it leaves the inventory or stays); the prop.
inline constexpr const char* NOTIFACATION_USE_PROP = "NOTIFACATION_USE_PROP";
// a prop's selection in the inventory changed; the prop.
inline constexpr const char* NOTIFACATION_PROP_STATE_CHG = "NOTIFACATION_PROP_STATE_CHG";
// the tutorial guide overlay closed; no object.
inline constexpr const char* NOTIFACATION_GUIDE = "NOTIFACATION_GUIDE";
// the hint count changed (posted 0.3 s later); no object.
inline constexpr const char* NOTIFACATION_HINT_CHGED = "NOTIFACATION_HINT_CHGED";
// the heart count changed (posted 0.3 s later); no object.
inline constexpr const char* NOTIFACATION_HEART_CHGED = "NOTIFACATION_HEART_CHGED";
// the hint dialog closed; no object.
inline constexpr const char* NOTIFACATION_SHOP_UI_CLOSE = "NOTIFACATION_SHOP_UI_CLOSE";
// an achievement popup closed; no object.
inline constexpr const char* NOTIFACATION_ACHIEVEMENT_UI_CLOSE = "NOTIFACATION_ACHIEVEMENT_UI_CLOSE";
// a rewarded video was watched to its end; no object.
inline constexpr const char* NOTIFICATION_VIDEO_COMPLETED = "NOTIFICATION_VIDEO_COMPLETED";
// a rewarded video closed, watched to the end or not (after COMPLETED); no object.
inline constexpr const char* NOTIFICATION_VIDEO_CLOSE = "NOTIFICATION_VIDEO_CLOSE";
// the host reports a finished share; no object.
inline constexpr const char* NOTIFICATION_SHARE_SUCCESSFUL = "NOTIFICATION_SHARE_SUCCESSFUL";
// observed by the stage map, posted by nothing in this game; no object.
inline constexpr const char* NOTIFICATION_DONWAPP_COMPLETED = "NOTIFICATION_DONWAPP_COMPLETED";
// the texture loader has loaded its whole list; no object.
inline constexpr const char* NOTIFICATION_RES_ASYNC_OVER = "NOTIFICATION_RES_ASYNC_OVER";

// Font name of labels drawn with the system font: empty means the device's
// default font.
inline constexpr const char* SYSTEM_FONT_NAME = "";

// The recolouring program of the hero's colour skins (a resource file) and
// its three float uniforms: hue, saturation and lightness.
inline constexpr const char* HSL_PROGRAM_FILE = "colorHSL.fsh";
inline constexpr const char* HSL_UNIFORM_HUE = "u_dH";
inline constexpr const char* HSL_UNIFORM_SATURATION = "u_dS";
inline constexpr const char* HSL_UNIFORM_LIGHTNESS = "u_dL";

// Costumes: skins that every bone of the hero's skeleton carries.
inline constexpr const char* SKIN_ZARBO = "Zarbo";
inline constexpr const char* SKIN_SAILOR = "Sailor";
inline constexpr const char* SKIN_PIRATE = "Pirate";
inline constexpr const char* SKIN_PRIMITIVE = "Primitive";
inline constexpr const char* SKIN_NUBIES = "Nubies";
inline constexpr const char* SKIN_GLOVE = "Glove";
inline constexpr const char* SKIN_SWIM = "Swim";
inline constexpr const char* SKIN_SWIM_BROKEN = "SwimBroken";
inline constexpr const char* SKIN_GREEK = "Greek";
inline constexpr const char* SKIN_GREEK1 = "Greek1";
inline constexpr const char* SKIN_SHIELD = "Shield";
inline constexpr const char* SKIN_SCARF = "Scarf";
inline constexpr const char* SKIN_ROBOT1 = "Robot1";
inline constexpr const char* SKIN_ROBOT2 = "Robot2";
inline constexpr const char* SKIN_SPACE = "Space";
inline constexpr const char* DEFAULT_SKIN = SKIN_ZARBO;

// Every costume, in the order the hero files list them.
inline constexpr std::array<const char*, 15> HERO_SKINS = {
    SKIN_ZARBO,
    SKIN_SAILOR,
    SKIN_PIRATE,
    SKIN_PRIMITIVE,
    SKIN_NUBIES,
    SKIN_GLOVE,
    SKIN_SWIM,
    SKIN_SWIM_BROKEN,
    SKIN_GREEK,
    SKIN_GREEK1,
    SKIN_SHIELD,
    SKIN_SCARF,
    SKIN_ROBOT1,
    SKIN_ROBOT2,
    SKIN_SPACE,
};

// Animation ids of the hero's skeleton, played by name.
inline constexpr const char* ANIM_ZARBO_BREATHING = "ZarboBreathing";
inline constexpr const char* ANIM_ZARBO_STAND_1 = "ZarboStand_1";
inline constexpr const char* ANIM_ZARBO_STAND_2 = "ZarboStand_2";
inline constexpr const char* ANIM_ZARBO_STAND_3 = "ZarboStand_3";
inline constexpr const char* ANIM_ZARBO_WALK = "ZarboWalk";
inline constexpr const char* ANIM_ZARBO_WALK_FADE = "ZarboWalkFade";
inline constexpr const char* ANIM_ZARBO_CLIMB = "ZarboClimb";
inline constexpr const char* ANIM_ZARBO_KICK = "ZarboKick";
inline constexpr const char* ANIM_ZARBO_KNOCK = "ZarboKnock";
inline constexpr const char* ANIM_ZARBO_HIDE = "ZarboHide";
inline constexpr const char* ANIM_ZARBO_FIGHT = "ZarboFight";
inline constexpr const char* ANIM_ZARBO_TOUCH = "ZarboTouch";
inline constexpr const char* ANIM_ZARBO_SURPRISED = "ZarboSurprised";
inline constexpr const char* ANIM_ZARBO_GRIMACE = "ZarboGrimace";
inline constexpr const char* ANIM_ZARBO_JUMP = "ZarboJump";
inline constexpr const char* ANIM_ZARBO_TOUCH_DOWN = "ZarboTouchDown";
inline constexpr const char* ANIM_ZARBO_WALK_TORCH = "ZarboWalkTorch";
inline constexpr const char* ANIM_ZARBO_TOUCH_TORCH = "ZarboTouchTorch";
inline constexpr const char* ANIM_ZARBO_FLY_KICK = "ZarboFlyKick";
inline constexpr const char* ANIM_ZARBO_SHOOT = "ZarboShoot";
inline constexpr const char* ANIM_ZARBO_DEAD_DOWN = "ZarboDeadDown";
inline constexpr const char* ANIM_ZARBO_PUSH = "ZarboPush";
inline constexpr const char* ANIM_ZARBO_ROTATION = "ZarboRotation";
inline constexpr const char* ANIM_ZARBO_STICK = "ZarboStick";
inline constexpr const char* ANIM_ZARBO_HOOK_UP = "ZarboHookUp";
inline constexpr const char* ANIM_ZARBO_TOUCH_USE = "ZarboTouchUse";
inline constexpr const char* ANIM_ZARBO_BREATHING_TORCH = "ZarboBreathingTorch";
inline constexpr const char* ANIM_ZARBO_IDEA = "ZarboIdea";
inline constexpr const char* ANIM_ZARBO_FADE_OUT = "ZarboFadeOut";
inline constexpr const char* ANIM_ZARBO_CARROT = "ZarboCarrot";
inline constexpr const char* ANIM_ZARBO_WALK_SIDE = "ZarboWalkSide";
inline constexpr const char* ANIM_ZARBO_BREATHING_MASK = "ZarboBreathingMask";
inline constexpr const char* ANIM_ZARBO_CLIMB_ROPE_UP = "ZarboClimbRopeUp";
inline constexpr const char* ANIM_ZARBO_CLIMB_ROPE_DOWN = "ZarboClimbRopeDown";
inline constexpr const char* ANIM_ZARBO_SPRING_JUMP = "ZarboSpringJump";
inline constexpr const char* ANIM_ZARBO_TOUCH_BONE = "ZarboTouchBone";
inline constexpr const char* ANIM_ZARBO_WIRING = "ZarboWiring";
inline constexpr const char* ANIM_ZARBO_SWIM_STAND = "ZarboSwimStand";
inline constexpr const char* ANIM_ZARBO_SWIM = "ZarboSwim";
inline constexpr const char* ANIM_ZARBO_GENTLE_JUMP = "ZarboGentleJump";
inline constexpr const char* ANIM_ZARBO_ELECTRIC_DEAD = "ZarboElectricDead";
inline constexpr const char* ANIM_ZARBO_SWIM_TOUCH = "ZarboSwimTouch";
inline constexpr const char* ANIM_ZARBO_SWIM_SPEAR = "ZarboSwimSpear";
inline constexpr const char* ANIM_ZARBO_PULL_CART = "ZarboPullCart";
inline constexpr const char* ANIM_ZARBO_PULL_CART_BREATHING = "ZarboPullCartBreathing";
inline constexpr const char* ANIM_ZARBO_RAISE_KING_PHOTO = "ZarboRaiseKingPhoto";
inline constexpr const char* ANIM_ZARBO_ROLL_SWICH = "ZarboRollSwich";
inline constexpr const char* ANIM_ZARBO_BESHOT = "ZarboBeshot";
inline constexpr const char* ANIM_ZARBO_SHOOT_BAT = "ZarboShootBat";
inline constexpr const char* ANIM_ZARBO_THROW_OIL = "ZarboThrowOil";
inline constexpr const char* ANIM_ZARBO_SURPRISED_SHORT = "ZarboSurprisedShort";
inline constexpr const char* ANIM_ZARBO_INHALATION = "ZarboInhalation";
inline constexpr const char* ANIM_ZARBO_CRAWL = "ZarboCrawl";
inline constexpr const char* ANIM_ZARBO_CRAWL_TOUCH = "ZarboCrawlTouch";
inline constexpr const char* ANIM_ZARBO_CRAWL_BREATHE = "ZarboCrawlBreathe";
inline constexpr const char* ANIM_ZARBO_DELIVERY_DISAPPEAR = "ZarboDeliveryDisappear";
inline constexpr const char* ANIM_ZARBO_DELIVERY_APPEAR = "ZarboDeliveryAppear";
inline constexpr const char* ANIM_ZARBO_HAPPY = "ZarboHappy";
inline constexpr const char* ANIM_ZARBO_USE_CONTROL = "ZarboUseControl";
inline constexpr const char* ANIM_ZARBO_INTO_MIRROR = "ZarboIntoMirror";
inline constexpr const char* ANIM_ZARBO_HEAD_HIT = "ZarboHeadHit";
inline constexpr const char* ANIM_ZARBO_SPEAK = "ZarboSpeak";
inline constexpr const char* ANIM_ZARBO_POSS = "ZarboPoss";
inline constexpr const char* ANIM_ZARBO_SPACE_SWIM = "ZarboSpaceSwim";
inline constexpr const char* ANIM_ZARBO_SPACE_BREATHING = "ZarboSpaceBreathing";
inline constexpr const char* ANIM_ZARBO_SPACE_TOUCH = "ZarboSpaceTouch";
// The pose every stage starts with and the hero returns to after a walk or
// an action, until the stage sets another.
inline constexpr const char* DEFAULT_HERO_POSE = ANIM_ZARBO_BREATHING;

// Every animation id, in the order of the common timeline table.
inline constexpr std::array<const char*, 66> HERO_ANIMATION_IDS = {
    ANIM_ZARBO_BREATHING,
    ANIM_ZARBO_STAND_1,
    ANIM_ZARBO_STAND_2,
    ANIM_ZARBO_STAND_3,
    ANIM_ZARBO_WALK,
    ANIM_ZARBO_WALK_FADE,
    ANIM_ZARBO_CLIMB,
    ANIM_ZARBO_KICK,
    ANIM_ZARBO_KNOCK,
    ANIM_ZARBO_HIDE,
    ANIM_ZARBO_FIGHT,
    ANIM_ZARBO_TOUCH,
    ANIM_ZARBO_SURPRISED,
    ANIM_ZARBO_GRIMACE,
    ANIM_ZARBO_JUMP,
    ANIM_ZARBO_TOUCH_DOWN,
    ANIM_ZARBO_WALK_TORCH,
    ANIM_ZARBO_TOUCH_TORCH,
    ANIM_ZARBO_FLY_KICK,
    ANIM_ZARBO_SHOOT,
    ANIM_ZARBO_DEAD_DOWN,
    ANIM_ZARBO_PUSH,
    ANIM_ZARBO_ROTATION,
    ANIM_ZARBO_STICK,
    ANIM_ZARBO_HOOK_UP,
    ANIM_ZARBO_TOUCH_USE,
    ANIM_ZARBO_BREATHING_TORCH,
    ANIM_ZARBO_IDEA,
    ANIM_ZARBO_FADE_OUT,
    ANIM_ZARBO_CARROT,
    ANIM_ZARBO_WALK_SIDE,
    ANIM_ZARBO_BREATHING_MASK,
    ANIM_ZARBO_CLIMB_ROPE_UP,
    ANIM_ZARBO_CLIMB_ROPE_DOWN,
    ANIM_ZARBO_SPRING_JUMP,
    ANIM_ZARBO_TOUCH_BONE,
    ANIM_ZARBO_WIRING,
    ANIM_ZARBO_SWIM_STAND,
    ANIM_ZARBO_SWIM,
    ANIM_ZARBO_GENTLE_JUMP,
    ANIM_ZARBO_ELECTRIC_DEAD,
    ANIM_ZARBO_SWIM_TOUCH,
    ANIM_ZARBO_SWIM_SPEAR,
    ANIM_ZARBO_PULL_CART,
    ANIM_ZARBO_PULL_CART_BREATHING,
    ANIM_ZARBO_RAISE_KING_PHOTO,
    ANIM_ZARBO_ROLL_SWICH,
    ANIM_ZARBO_BESHOT,
    ANIM_ZARBO_SHOOT_BAT,
    ANIM_ZARBO_THROW_OIL,
    ANIM_ZARBO_SURPRISED_SHORT,
    ANIM_ZARBO_INHALATION,
    ANIM_ZARBO_CRAWL,
    ANIM_ZARBO_CRAWL_TOUCH,
    ANIM_ZARBO_CRAWL_BREATHE,
    ANIM_ZARBO_DELIVERY_DISAPPEAR,
    ANIM_ZARBO_DELIVERY_APPEAR,
    ANIM_ZARBO_HAPPY,
    ANIM_ZARBO_USE_CONTROL,
    ANIM_ZARBO_INTO_MIRROR,
    ANIM_ZARBO_HEAD_HIT,
    ANIM_ZARBO_SPEAK,
    ANIM_ZARBO_POSS,
    ANIM_ZARBO_SPACE_SWIM,
    ANIM_ZARBO_SPACE_BREATHING,
    ANIM_ZARBO_SPACE_TOUCH,
};
