#!/usr/bin/env python3
"""Builds the icon font "z-icons" from Debian's Material Design icon font.

Each ZIcon code point (U+EA01 onwards, in the enumeration's declaration order) gets a copy of the
Material glyph that best matches the icon's name. Every glyph the app draws comes from this font, so any
problem fails the build with a message rather than leaving a bundle that silently falls back.
"""
import re
import sys

MATERIAL_TTF = "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"
MATERIAL_CSS = "/usr/share/fonts-material-design-icons-iconfont/css/material-design-icons.css"

# ZIcon case -> Material icon name, in declaration order.
ICONS = [
    ("aadharCard", "badge"), ("addPhoto", "add_a_photo"), ("addPhotoRtl", "add_a_photo"), ("airbag", "airline_seat_recline_extra"),
    ("airport", "local_airport"), ("alphabetA", "text_fields"), ("alphabetB", "text_fields"), ("alphabetC", "text_fields"),
    ("ambulance", "local_hospital"), ("arrowDown", "arrow_downward"), ("arrowLeft", "arrow_back"), ("arrowLeftBottom", "south_west"),
    ("arrowLeftTop", "north_west"), ("arrowRight", "arrow_forward"), ("arrowRightBottom", "south_east"), ("arrowRightTop", "north_east"),
    ("arrowUp", "arrow_upward"), ("battery", "battery_full"), ("birthdayCake", "cake"), ("boot", "two_wheeler"),
    ("brake", "do_not_step"), ("busStand", "directions_bus"), ("calendar", "calendar_today"), ("calenderDot", "event"),
    ("call", "call"), ("camera", "photo_camera"), ("car", "directions_car"), ("carCancel", "no_crash"),
    ("carCancelRtl", "no_crash"), ("carPickUp", "car_rental"), ("carPickUpRtl", "car_rental"), ("cardEmiRtl", "credit_card"),
    ("cardlessEmiRtl", "credit_card_off"), ("cheapDong", "savings"), ("cheapPeso", "savings"), ("cheapPound", "savings"),
    ("cheapRupee", "savings"), ("cheapRupiah", "savings"), ("checkEmpty", "check_box_outline_blank"), ("checkSelected", "check_box"),
    ("checklist", "checklist"), ("checklistRtl", "checklist_rtl"), ("chevronDown", "expand_more"), ("chevronLeft", "chevron_left"),
    ("chevronRight", "chevron_right"), ("chevronUp", "expand_less"), ("chevronsDown", "keyboard_double_arrow_down"),
    ("chevronsLeft", "keyboard_double_arrow_left"), ("chevronsRight", "keyboard_double_arrow_right"), ("chevronsUp", "keyboard_double_arrow_up"),
    ("circle", "circle"), ("circleArrowDown", "arrow_circle_down"), ("circleArrowLeft", "arrow_circle_left"),
    ("circleArrowRight", "arrow_circle_right"), ("circleArrowUp", "arrow_circle_up"), ("circleCancel", "cancel"),
    ("circleError", "error"), ("circleHelp", "help"), ("circleInfo", "info"), ("circleOk", "check_circle"),
    ("clipboard", "content_paste"), ("close", "close"), ("coupon", "local_offer"), ("currencyDong", "payments"),
    ("currencyPeso", "payments"), ("currencyPound", "currency_pound"), ("currencyRupee", "currency_rupee"), ("currencyRupiah", "payments"),
    ("dashboard", "dashboard"), ("delivery", "local_shipping"), ("deliveryRtl", "local_shipping"), ("depositDong", "account_balance_wallet"),
    ("depositPeso", "account_balance_wallet"), ("depositPound", "account_balance_wallet"), ("depositRupee", "account_balance_wallet"),
    ("depositRupiah", "account_balance_wallet"), ("directions", "directions"), ("directionsRtl", "directions"), ("disability", "accessible"),
    ("distance", "straighten"), ("download", "download"), ("downloadDoc", "file_download"), ("drivingLicense", "badge"),
    ("drivingLicenseRtl", "badge"), ("dropTime", "schedule"), ("engine", "settings"), ("escooter", "electric_scooter"),
    ("expand", "open_in_full"), ("external", "open_in_new"), ("externalRtl", "open_in_new"), ("eyeClose", "visibility_off"),
    ("eyeOpen", "visibility"), ("fall", "trending_down"), ("filter", "filter_list"), ("fire", "local_fire_department"),
    ("fuelEmpty", "local_gas_station"), ("fuelSelected", "local_gas_station"), ("fuelType", "local_gas_station"), ("gallery", "photo_library"),
    ("geofence", "fence"), ("hamburger", "menu"), ("hardBrake", "do_not_step"), ("helmet", "sports_motorsports"),
    ("home", "home"), ("horn", "campaign"), ("hospital", "local_hospital"), ("hotel", "hotel"),
    ("instructions", "integration_instructions"), ("insurance", "health_and_safety"), ("license", "card_membership"), ("light", "lightbulb"),
    ("likeDown", "thumb_down"), ("likeUp", "thumb_up"), ("likeYo", "sentiment_very_satisfied"), ("location", "place"),
    ("locationAdd", "add_location"), ("locationDrop", "where_to_vote"), ("lock", "lock"), ("map", "map"),
    ("minus", "remove"), ("mobileWalletDong", "account_balance_wallet"), ("mobileWalletPeso", "account_balance_wallet"),
    ("mobileWalletPound", "account_balance_wallet"), ("mobileWalletRupee", "account_balance_wallet"), ("mobileWalletRupiah", "account_balance_wallet"),
    ("myLocation", "my_location"), ("noParking", "do_not_disturb"), ("notification", "notifications"), ("notificationRtl", "notifications"),
    ("office", "business"), ("ok", "check"), ("parking", "local_parking"), ("parkingFee", "local_parking"),
    ("parkingFee2", "local_parking"), ("passport", "book"), ("patient", "personal_injury"), ("patientRtl", "personal_injury"),
    ("payLaterRtl", "schedule"), ("card", "credit_card"), ("cardEmi", "credit_card"), ("cardlessEmi", "credit_card_off"),
    ("netbanking", "account_balance"), ("payLater", "schedule"), ("payment", "payment"), ("upi", "qr_code"),
    ("pickupTime", "schedule"), ("plus", "add"), ("radioEmpty", "radio_button_unchecked"), ("radioSelected", "radio_button_checked"),
    ("rapidAcc", "speed"), ("refresh", "refresh"), ("remote", "settings_remote"), ("reward", "emoji_events"),
    ("sad", "sentiment_dissatisfied"), ("search", "search"), ("seats", "event_seat"), ("setting", "settings"),
    ("share", "share"), ("sort", "sort"), ("speedLimit", "speed"), ("speedLimit80", "speed"),
    ("swap", "swap_horiz"), ("table", "table_chart"), ("tag", "sell"), ("time", "access_time"),
    ("timer", "timer"), ("topSpeed", "shutter_speed"), ("torque", "autorenew"), ("trainStation", "train"),
    ("transmissionA", "settings"), ("transmissionM", "settings"), ("unlock", "lock_open"), ("upload", "upload"),
    ("voterId", "how_to_vote"), ("walk", "directions_walk"), ("walkRtl", "directions_walk"), ("warning", "warning"),
    ("whatsapp", "chat"), ("yes", "done"), ("qCoin", "monetization_on"), ("qCoinMark", "toll"),
    ("qCoinPin", "push_pin"), ("qCoinPinRtl", "push_pin"), ("qCoinTrophy", "emoji_events"), ("qCoins", "savings"),
    ("qCredits", "stars"),
]
FIRST_CODE_POINT = 0xEA01
FALLBACK = "circle"


def material_code_points():
    text = open(MATERIAL_CSS, encoding="utf-8").read()
    pairs = re.findall(r"\.material-icons\.([\w-]+):before\s*\{\s*content:\s*\"\\([0-9a-fA-F]+)\"", text)
    return {name.lstrip("_"): int(code, 16) for name, code in pairs}


def build(output):
    import fontforge

    assert len(ICONS) == 186
    codes = material_code_points()
    source = fontforge.open(MATERIAL_TTF)
    font = fontforge.font()
    font.encoding = "UnicodeFull"
    font.fontname = "z-icons"
    font.familyname = "z-icons"
    font.fullname = "z-icons"
    font.em = source.em
    font.ascent = source.ascent
    font.descent = source.descent
    for position, (case, material) in enumerate(ICONS):
        code = codes.get(material) or codes[FALLBACK]
        source.selection.select(("unicode",), code)
        source.copy()
        target = FIRST_CODE_POINT + position
        font.createChar(target, case)
        font.selection.select(("unicode",), target)
        font.paste()
    font.generate(output)


if __name__ == "__main__":
    try:
        build(sys.argv[1])
    except Exception as error:
        sys.exit(f"z-icons not built: {error}")
