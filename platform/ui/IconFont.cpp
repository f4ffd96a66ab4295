#include "platform/ui/IconFont.h"

#include <QFontDatabase>
#include <QHash>
#include <QLoggingCategory>
#include <QMutex>
#include <QSet>

namespace platform::ui {

Q_LOGGING_CATEGORY(lcIconFont, "tolvane.ui.icons")

namespace {

// The page's code point -> the Material Icons code point (its icon name in the comment).
const QHash<char16_t, char16_t>& Table() {
    static const QHash<char16_t, char16_t> table = {
        {0xE010, 0xE5CE}, // expand_less: the rating pane can be expanded
        {0xE011, 0xE5CF}, // expand_more: the rating pane can be collapsed
        {0xE0B4, 0xE838}, // star
        {0xE7C6, 0xE839}, // star_half
        {0xE1F6, 0xE897}, // lock: a secured network
        {0xE1F7, 0xE898}, // lock_open: an open network
        {0xEC3C, 0xEBE4}, // network_wifi_1_bar
        {0xEC3D, 0xEBD6}, // network_wifi_2_bar
        {0xEC3E, 0xEBE1}, // network_wifi_3_bar
        {0xEC3F, 0xE1D8}, // signal_wifi_4_bar
        {0xE72C, 0xE836}, // radio_button_unchecked: the ring around a network count
        {0xE774, 0xE80B}, // public: a web page
        {0xE82D, 0xEA19}, // menu_book: tutorials
        {0xE8F2, 0xE8AF}, // question_answer: questions and answers
        {0xE71B, 0xE157}, // link
        {0xE900, 0xE63A}, // ondemand_video: the video channel
        {0xE602, 0xE63E}, // wifi: connected
        {0xE607, 0xE648}, // wifi_off: not connected
        {0xE600, 0xE3D5}, // filter_5: switch to the 5 GHz band
        {0xE601, 0xE3D1}, // filter_2: switch to the 2.4 GHz band
        {0xE603, 0xE892}, // label: what the graph labels show
        {0xE604, 0xE922}, // timeline: the graph over time
        {0xE605, 0xE26B}, // bar_chart: the momentary graph
        {0xE15E, 0xE9E4}, // speed: link speeds
        {0xEC4A, 0xE917}, // donut_large: the connection score
        {0xE767, 0xE050}, // volume_up: buzzer on
        {0xE74F, 0xE04F}, // volume_off: buzzer off
        {0xE8C4, 0xE5D7}, // unfold_more: show more details
        {0xE8C5, 0xE5D6}, // unfold_less: show fewer details
        {0xE71C, 0xE152}, // filter_list
        {0xE8CB, 0xE164}, // sort
        {0xE703, 0xE1E2}, // wifi_tethering: connect to a network
        {0xE713, 0xE8B8}, // settings
        {0xE711, 0xE5CD}, // close
        {0xE939, 0xE87F}, // feedback
        {0xE909, 0xE894}, // language: the region
        {0xE765, 0xE312}, // keyboard: the shortcuts
        {0xE946, 0xE88E}, // info: about
        {0xE897, 0xE887}, // help
        {0xE9D9, 0xE6E1}, // show_chart: the channel tab
        {0xE8FD, 0xE896}, // list: the network tab
        {0xE7BE, 0xE80C}, // school: the learn tab
        {0xE7BA, 0xE002}, // warning
        {0xE8A7, 0xE89E}, // open_in_new: opens a web page
        {0xE91F, 0xEF4A}, // circle: a colour mark
        {0xE7FC, 0xE30F}, // gamepad: a gamepad hint
        {0xE73E, 0xE5CA}, // check: a chosen menu entry
    };
    return table;
}

bool IsPrivateUse(char16_t c) {
    return c >= 0xE000 && c <= 0xF8FF;
}

void WarnOnce(char16_t c) {
    static QMutex mutex;
    static QSet<char16_t> warned;
    const QMutexLocker lock(&mutex);
    if (!warned.contains(c)) {
        warned.insert(c);
        qCWarning(lcIconFont, "no icon for the glyph U+%04X", static_cast<unsigned>(c));
    }
}

} // namespace

IconFont::IconFont(QObject* parent) : QObject(parent) {}

bool IconFont::Load() {
    static const int id =
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/MaterialIcons-Regular.ttf"));
    return id >= 0;
}

QString IconFont::Family() {
    return QStringLiteral("Material Icons");
}

QString IconFont::ToIconFont(const QString& glyphs) {
    QString out;
    out.reserve(glyphs.size());
    const auto& table = Table();
    for (const QChar ch : glyphs) {
        const char16_t c = ch.unicode();
        if (c == 0) {
            continue;
        }
        if (!IsPrivateUse(c)) {
            out.append(ch);
            continue;
        }
        const auto it = table.constFind(c);
        if (it == table.constEnd()) {
            WarnOnce(c);
            continue;
        }
        out.append(QChar(*it));
    }
    return out;
}

} // namespace platform::ui
