// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and watches the X server for its window: prints how long
// after the start the window named on the command line was mapped and when
// its first frame was drawn into it, then its peak memory.
//
//   bench_lathato <window name> <settle ms> <program> [arguments...]
//
// Prints one line:
//   "map_ms <t> frame_ms <t> cpu_ms <t> hwm_kb <k> rss_kb <k> maxrss_kb <k> size <w>x<h> so <n>",
// n being the shared objects the program had loaded at its first frame; with
// BENCH_SO_LIST=<file> their paths go to that file.
// The clock starts just before the fork. "Drawn" is the first damage the
// DAMAGE extension reports on the window: the program has put the pixels of
// its first paint there. cpu_ms is the CPU time all the program's threads had
// up to that moment, which a busy machine disturbs far less than the wall
// clock. The memory is read `settle ms` after the frame, then the program is
// ended. Exit status 0 when all was seen, 1 otherwise.
//
// Plain xcb, no toolkit: the watcher must not compete with what it measures.
// DAMAGE goes through the raw request interface, as libxcb-damage is not
// installed everywhere.
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <set>
#include <string>

namespace {

xcb_extension_t damage_kiterjesztés = {"DAMAGE", 0};
constexpr uint8_t damage_verzió = 0;
constexpr uint8_t damage_létrehoz = 1;
constexpr uint8_t damage_nem_üres = 3;
constexpr int határidő_ms = 60000;

double most_ms()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

bool damage_verziót_kér(xcb_connection_t *c)
{
    struct
    {
        uint8_t major, minor;
        uint16_t hossz;
        uint32_t fő_verzió, al_verzió;
    } kérés{0, damage_verzió, 0, 1, 1};
    iovec részek[4];
    részek[2].iov_base = &kérés;
    részek[2].iov_len = sizeof kérés;
    részek[3].iov_base = nullptr;
    részek[3].iov_len = 0;
    xcb_protocol_request_t leírás{2, &damage_kiterjesztés, damage_verzió, 0};
    const unsigned sorszám = xcb_send_request(c, XCB_REQUEST_CHECKED, részek + 2, &leírás);
    xcb_generic_error_t *hiba = nullptr;
    void *válasz = xcb_wait_for_reply(c, sorszám, &hiba);
    const bool jó = válasz && !hiba;
    std::free(válasz);
    std::free(hiba);
    return jó;
}

void damage_létrehozása(xcb_connection_t *c, xcb_window_t ablak)
{
    struct
    {
        uint8_t major, minor;
        uint16_t hossz;
        uint32_t damage, rajzolható;
        uint8_t szint, kitöltés[3];
    } kérés{0, damage_létrehoz, 0, xcb_generate_id(c), ablak, damage_nem_üres, {0, 0, 0}};
    iovec részek[4];
    részek[2].iov_base = &kérés;
    részek[2].iov_len = sizeof kérés;
    részek[3].iov_base = nullptr;
    részek[3].iov_len = 0;
    xcb_protocol_request_t leírás{2, &damage_kiterjesztés, damage_létrehoz, 1};
    // Unchecked: a window gone before the request arrives is no concern.
    xcb_send_request(c, 0, részek + 2, &leírás);
}

xcb_atom_t atom(xcb_connection_t *c, const char *név)
{
    auto *v = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(név)), név), nullptr);
    const xcb_atom_t a = v ? v->atom : XCB_ATOM_NONE;
    std::free(v);
    return a;
}

std::string tulajdonság(xcb_connection_t *c, xcb_window_t ablak, xcb_atom_t név, xcb_atom_t típus)
{
    auto *v = xcb_get_property_reply(c, xcb_get_property(c, 0, ablak, név, típus, 0, 1024), nullptr);
    std::string s;
    if (v && v->format == 8)
        s.assign(static_cast<const char *>(xcb_get_property_value(v)), size_t(xcb_get_property_value_length(v)));
    std::free(v);
    return s;
}

// CPU time the process has had so far, all its threads, in milliseconds:
// the first field of each thread's schedstat, in nanoseconds.
double cpu_ms(pid_t pid)
{
    const std::string mappa = "/proc/" + std::to_string(pid) + "/task";
    DIR *d = opendir(mappa.c_str());
    if (!d)
        return -1;
    double ns = 0;
    while (const dirent *e = readdir(d)) {
        if (e->d_name[0] == '.')
            continue;
        std::ifstream f(mappa + "/" + e->d_name + "/schedstat");
        double futás = 0;
        if (f >> futás)
            ns += futás;
    }
    closedir(d);
    return ns / 1e6;
}

long státusz_kb(pid_t pid, const char *kulcs)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string sor;
    const std::string előtag = std::string(kulcs) + ":";
    while (std::getline(f, sor)) {
        if (sor.rfind(előtag, 0) == 0)
            return std::strtol(sor.c_str() + előtag.size(), nullptr, 10);
    }
    return -1;
}

// The shared objects mapped into the process, by path.
std::set<std::string> betöltött_könyvtárak(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> utak;
    std::string sor;
    while (std::getline(f, sor)) {
        const size_t per = sor.find('/');
        if (per != std::string::npos && sor.find(".so", per) != std::string::npos)
            utak.insert(sor.substr(per));
    }
    return utak;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <window name> <settle ms> <program> [arguments...]\n", argv[0]);
        return 1;
    }
    const std::string keresett = argv[1];
    const double ülepedés_ms = std::atof(argv[2]);

    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(c, &damage_kiterjesztés);
    if (!damage || !damage->present || !damage_verziót_kér(c)) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 1;
    }
    const uint8_t damage_esemény = damage->first_event;
    const xcb_atom_t net_wm_name = atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(c, "UTF8_STRING");
    xcb_window_t gyökér = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t maszk = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_request_check(c, xcb_change_window_attributes_checked(c, gyökér, XCB_CW_EVENT_MASK, &maszk));

    const double indulás = most_ms();
    const pid_t pid = fork();
    if (pid < 0)
        return 1;
    if (pid == 0) {
        execvp(argv[3], argv + 3);
        std::fprintf(stderr, "cannot start %s: %s\n", argv[3], std::strerror(errno));
        _exit(127);
    }

    // Every new top-level window gets a damage object before it can be
    // mapped, so no paint slips past between the map and our request.
    std::set<xcb_window_t> figyelt;
    xcb_window_t ablak = XCB_WINDOW_NONE;
    double leképezve = -1, kirajzolva = -1, cpu_a_képig = -1;
    std::set<std::string> könyvtárak;
    int szélesség = 0, magasság = 0;
    bool kész = false;
    while (!kész && most_ms() - indulás < határidő_ms) {
        xcb_generic_event_t *e = xcb_poll_for_event(c);
        if (!e) {
            if (xcb_connection_has_error(c))
                break;
            int állapot = 0;
            if (waitpid(pid, &állapot, WNOHANG) == pid) {
                std::fprintf(stderr, "%s ended before its window was drawn\n", argv[3]);
                return 1;
            }
            pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
            poll(&p, 1, 50);
            continue;
        }
        const uint8_t típus = e->response_type & 0x7f;
        if (típus == XCB_CREATE_NOTIFY) {
            const auto *cn = reinterpret_cast<xcb_create_notify_event_t *>(e);
            if (cn->parent == gyökér && figyelt.insert(cn->window).second) {
                damage_létrehozása(c, cn->window);
                xcb_flush(c);
            }
        } else if (típus == XCB_MAP_NOTIFY && ablak == XCB_WINDOW_NONE) {
            const double t = most_ms();
            const auto *mn = reinterpret_cast<xcb_map_notify_event_t *>(e);
            std::string név = tulajdonság(c, mn->window, net_wm_name, utf8);
            if (név.empty())
                név = tulajdonság(c, mn->window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
            if (név == keresett && figyelt.count(mn->window)) {
                ablak = mn->window;
                leképezve = t - indulás;
                auto *g = xcb_get_geometry_reply(c, xcb_get_geometry(c, ablak), nullptr);
                if (g) {
                    szélesség = g->width;
                    magasság = g->height;
                }
                std::free(g);
            }
        } else if (típus == damage_esemény && ablak != XCB_WINDOW_NONE) {
            // DamageNotify: level, sequence, then the drawable.
            uint32_t rajzolható = 0;
            std::memcpy(&rajzolható, reinterpret_cast<const char *>(e) + 4, sizeof rajzolható);
            if (rajzolható == ablak) {
                kirajzolva = most_ms() - indulás;
                cpu_a_képig = cpu_ms(pid);
                könyvtárak = betöltött_könyvtárak(pid);
                kész = true;
            }
        }
        std::free(e);
    }

    int eredmény = 0;
    long hwm = -1, rss = -1;
    if (kész) {
        // Let the first frame's work finish, then read the peak.
        const double vége = most_ms() + ülepedés_ms;
        while (most_ms() < vége) {
            while (xcb_generic_event_t *e = xcb_poll_for_event(c))
                std::free(e);
            usleep(10000);
        }
        hwm = státusz_kb(pid, "VmHWM");
        rss = státusz_kb(pid, "VmRSS");
    } else {
        std::fprintf(stderr, "window \"%s\" of %s was not drawn within %d ms\n", keresett.c_str(), argv[3],
                     határidő_ms);
        eredmény = 1;
    }
    kill(pid, SIGTERM);
    int állapot = 0;
    rusage használat{};
    wait4(pid, &állapot, 0, &használat);
    xcb_disconnect(c);
    if (eredmény == 0 && hwm < 0) {
        std::fprintf(stderr, "%s ended while settling\n", argv[3]);
        eredmény = 1;
    }
    if (eredmény == 0) {
        std::printf("map_ms %.1f frame_ms %.1f cpu_ms %.1f hwm_kb %ld rss_kb %ld maxrss_kb %ld size %dx%d so %zu\n",
                    leképezve, kirajzolva, cpu_a_képig, hwm, rss, long(használat.ru_maxrss), szélesség, magasság,
                    könyvtárak.size());
        if (const char *lista = std::getenv("BENCH_SO_LIST")) {
            std::ofstream ki(lista);
            for (const std::string &út : könyvtárak)
                ki << út << '\n';
        }
    }
    return eredmény;
}
