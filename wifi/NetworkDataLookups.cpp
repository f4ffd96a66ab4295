#include "wifi/NetworkData.h"

#include "platform/Connectivity.h"
#include "platform/Scheduler.h"
#include "wifi/ConnectedNetworkData.h"
#include "wifi/Logging.h"

#include <algorithm>
#include <exception>

// Vendor and address lookups. They are started and not awaited; each one writes its result only
// if the model and the record it was asked for are still there, and none of them ever puts an
// error text where a value belongs.
namespace Connectivity::WiFi {

QString NetworkData::ManufacturerText(const QString& company, const QString& country) {
    if (company.isEmpty()) {
        return QStringLiteral("");
    }
    return QStringLiteral(" (") + company + QStringLiteral(", ") + country + QStringLiteral(")");
}

QString NetworkData::ConnectedManufacturerText(const QString& company, const QString& country) {
    if (company.isEmpty()) {
        return QStringLiteral("");
    }
    return QStringLiteral(" ") + ManufacturerText(company, country);
}

QDateTime NetworkData::Now() const {
    return platform_.scheduler ? platform_.scheduler->Now() : QDateTime::currentDateTime();
}

std::shared_ptr<RestData> NetworkData::Lookups() {
    if (!restData) {
        restData = std::make_shared<RestData>(platform_.http);
    }
    return restData;
}

bool NetworkData::MayAskVendor(const QString& bssid, const QDateTime& now) const {
    if (!RestData::IsValidBssid(bssid) || RestData::IsLocallyAdministered(bssid) ||
        vendorPending_.contains(bssid)) {
        return false;
    }
    if (vendorPausedUntil_.isValid() && now < vendorPausedUntil_) {
        return false;
    }
    const auto retry = vendorRetry_.constFind(bssid);
    return retry == vendorRetry_.constEnd() || !retry->notBefore.isValid() ||
           retry->notBefore <= now;
}

void NetworkData::NoteVendorAnswer(const QString& bssid, const RestData::VendorAnswer& answer,
                                   const QDateTime& now) {
    using std::chrono::seconds;
    if (answer.item) {
        if (answer.item->Company()) {
            vendorRetry_.remove(bssid);
        } else {
            // The service knows no vendor for it; that will not change by asking every merge.
            vendorRetry_[bssid] = VendorRetry{0, now.addSecs(kVendorUnknownRetry.count())};
        }
        return;
    }
    if (answer.failure && answer.failure->kind == platform::HttpFailureKind::Status &&
        (answer.failure->statusCode == 429 || answer.failure->statusCode == 503)) {
        const seconds pause = std::min(answer.failure->retryAfter.value_or(kVendorRateLimitPause),
                                       kVendorRetryLongest);
        vendorPausedUntil_ = now.addSecs(pause.count());
        vendorRetry_[bssid].notBefore = vendorPausedUntil_;
        return;
    }
    // No usable answer: ask again later, waiting twice as long after every further failure.
    VendorRetry& retry = vendorRetry_[bssid];
    retry.failures = std::min(retry.failures + 1, 30);
    const qint64 wait = std::min<qint64>(kVendorRetryFirst.count() << (retry.failures - 1),
                                         kVendorRetryLongest.count());
    retry.notBefore = now.addSecs(wait);
}

void NetworkData::AddRestDataToCollections() {
    std::vector<RestItem> results;
    results.swap(restItemList);
    // The newest answer for a BSSID wins: once it is placed the row is loaded and older ones
    // find no row.
    for (auto result = results.rbegin(); result != results.rend(); ++result) {
        if (!result->Bssid()) {
            continue;
        }
        const Row row = FindRowByBssid(*result->Bssid());
        if (!row || row->ManufacturerLoaded()) {
            continue;
        }
        row->SetCompany(result->Company().value_or(QStringLiteral("")));
        row->SetCountry(result->Country().value_or(QStringLiteral("")));
        row->SetManufacturer(ManufacturerText(row->Company(), row->Country()));
        row->SetManufacturerLoaded(true);
    }
}

QCoro::Task<> NetworkData::AquireManufacturer() {
    std::vector<QString> queued;
    queued.swap(bssidToAquireList);

    // Claim what this run will ask, so that a run of a later merge that starts while this one
    // still waits leaves those BSSIDs to it.
    std::vector<QString> batch;
    const QDateTime start = Now();
    for (QString& bssid : queued) {
        if (MayAskVendor(bssid, start)) {
            vendorPending_.insert(bssid);
            batch.push_back(std::move(bssid));
        }
    }
    if (batch.empty()) {
        co_return;
    }

    const std::weak_ptr<Lifetime> alive = lifetime_;
    const std::shared_ptr<RestData> lookups = Lookups();
    std::size_t next = 0;
    try {
        for (; next < batch.size(); ++next) {
            const QString& bssid = batch[next];
            if (vendorPausedUntil_.isValid() && Now() < vendorPausedUntil_) {
                break; // rate limited: the rest are asked by a later run
            }
            auto pendingAnswer = lookups->LookupManufacturerAsync(bssid);
            const RestData::VendorAnswer answer = co_await std::move(pendingAnswer);
            if (alive.expired()) {
                co_return;
            }
            vendorPending_.remove(bssid);
            NoteVendorAnswer(bssid, answer, Now());
            if (answer.item && answer.item->Company()) {
                restItemList.push_back(*answer.item);
            }
        }
    } catch (const std::exception&) {
        // Dropped like a failed lookup: the rows stay unloaded and are queued again.
        platform::LogFailure(platform::lcWeb(), QtDebugMsg, "a run of vendor lookups failed",
                             platform::CurrentFailure());
    }
    if (alive.expired()) {
        co_return;
    }
    for (; next < batch.size(); ++next) {
        vendorPending_.remove(batch[next]);
    }
}

QCoro::Task<> NetworkData::SetManufacturerToConnectedItem() {
    const Row target = connectedItem;
    if (!target->Bssid()) {
        co_return;
    }
    const QString bssid = *target->Bssid();
    if (!RestData::IsLocallyAdministered(bssid) && !MayAskVendor(bssid, Now())) {
        co_return; // already under way, waiting out a failure, or not a BSSID
    }
    const std::weak_ptr<Lifetime> alive = lifetime_;
    const std::shared_ptr<RestData> lookups = Lookups();
    vendorPending_.insert(bssid);
    RestData::VendorAnswer answer;
    try {
        auto pendingAnswer = lookups->LookupManufacturerAsync(bssid);
        answer = co_await std::move(pendingAnswer);
    } catch (const std::exception&) {
        platform::LogFailure(platform::lcWeb(), QtDebugMsg,
                             "the connected network's vendor lookup failed",
                             platform::CurrentFailure());
        answer = {};
    }
    if (alive.expired()) {
        co_return;
    }
    vendorPending_.remove(bssid);
    NoteVendorAnswer(bssid, answer, Now());
    if (!answer.item) {
        co_return; // no answer: the next refresh of the record asks again
    }
    // Written only to the record it was asked for: after a reset or roaming the answer is
    // someone else's vendor.
    if (connectedItem != target || target->Bssid() != bssid) {
        co_return;
    }
    target->SetCompany(answer.item->Company().value_or(QStringLiteral("")));
    target->SetCountry(answer.item->Country().value_or(QStringLiteral("")));
    target->SetManufacturer(ConnectedManufacturerText(target->Company(), target->Country()));
    target->SetManufacturerLoaded(true);
}

QCoro::Task<> NetworkData::GetPrivateIp(ProfilePtr connectionProfile) {
    const Row target = connectedItem;
    const std::uint64_t request = ++privateIpStarted_;
    const std::weak_ptr<Lifetime> alive = lifetime_;
    std::optional<ConnectedNetworkData::Addresses> addresses;
    try {
        // Named, with the helper the task runs on: GCC 12 may destroy a temporary inside a
        // co_await expression twice, and the task keeps a pointer to its helper.
        const ConnectedNetworkData data(platform_.networkInformation);
        auto refresh = data.Refresh(std::move(connectionProfile));
        addresses = co_await std::move(refresh);
    } catch (const std::exception&) {
        platform::LogFailure(lcWiFi(), QtDebugMsg,
                             "the connected network's addresses could not be read",
                             platform::CurrentFailure());
        addresses.reset();
    }
    if (alive.expired() || !addresses || connectedItem != target || request < privateIpWritten_) {
        co_return;
    }
    privateIpWritten_ = request;
    localIpAddress = (*addresses)[0];
    localSubnetMask = (*addresses)[1];
}

QCoro::Task<> NetworkData::GetPublicIp() {
    const Row target = connectedItem;
    const std::uint64_t request = ++publicIpStarted_;
    const std::weak_ptr<Lifetime> alive = lifetime_;
    const std::shared_ptr<RestData> lookups = Lookups();
    QString address;
    try {
        address = co_await lookups->ParsePublicIp();
    } catch (const std::exception&) {
        platform::LogFailure(platform::lcWeb(), QtDebugMsg, "the public address lookup failed",
                             platform::CurrentFailure());
        address.clear();
    }
    if (alive.expired() || connectedItem != target || request < publicIpWritten_) {
        co_return;
    }
    publicIpWritten_ = request;
    publicIpAddress = address.isNull() ? QStringLiteral("") : address;
}

} // namespace Connectivity::WiFi
