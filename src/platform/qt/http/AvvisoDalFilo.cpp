/*
 * Passes rings between threads through an eventfd counter, which Suona raises and the notifier's
 * callback empties.
 */
#include "platform/qt/http/AvvisoDalFilo.h"

#include <cstdint>
#include <stdexcept>

#include <sys/eventfd.h>
#include <unistd.h>

AvvisoDalFilo::AvvisoDalFilo(std::function<void()> avvisato) : descrittore_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (descrittore_ < 0) throw std::runtime_error("eventfd");
    notifica_ = std::make_unique<QSocketNotifier>(descrittore_, QSocketNotifier::Read);
    QObject::connect(notifica_.get(), &QSocketNotifier::activated, [this, avvisato = std::move(avvisato)] {
        std::uint64_t suoni = 0;
        // The read takes the whole count and zeroes it: three rings before it make one call.
        if (read(descrittore_, &suoni, sizeof suoni) == sizeof suoni) avvisato();
    });
}

AvvisoDalFilo::~AvvisoDalFilo() {
    // The notifier goes first, so that it never watches a closed descriptor.
    notifica_.reset();
    close(descrittore_);
}

void AvvisoDalFilo::Suona() {
    const std::uint64_t uno = 1;
    // A full counter (never reached) already rings.
    [[maybe_unused]] const auto scritti = write(descrittore_, &uno, sizeof uno);
}
