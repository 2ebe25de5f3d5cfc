#pragma once

namespace platform {

// The game's answer to a delivered purchase: Complete confirms it at once;
// Pending keeps it open until ConfirmPendingPurchase, and an open purchase is
// delivered again at the next start.
enum class PurchaseProcessingResult { Complete = 0, Pending = 1 };

}  // namespace platform
