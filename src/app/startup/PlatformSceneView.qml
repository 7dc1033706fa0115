import QtQuick
import Zinto.App
import Zinto.Hub
import Zinto.Rewards
import Zinto.Wallet

PlatformScene {
    anchors.fill: parent
    uiManager: ui

    UiManager {
        id: ui
        anchors.fill: parent
        platformBackgroundCanvas: background
        platformTopCanvas: topBar
        platformBottomCanvas: bottomBar
        gameEndCanvas: gameEnd

        // The canvases, from back to front.
        PlatformBackgroundCanvasView { id: background }

        PlatformShopCanvasView { id: shop }
        PlatformTournamentCanvasView { id: tournaments }
        TournamentGameCanvasView { id: tournament }
        PlatformGamesCanvasView { id: games }

        PlatformBottomCanvasView { id: bottomBar }
        GameEndCanvasView { id: gameEnd }
        PlatformTopCanvasView { id: topBar }

        DailyRewardsManagerView { id: dailyRewards }
        JackpotManager { id: jackpot; anchors.fill: parent }
        ProfileCanvasView { id: profile }
        AvatarCanvasView { id: avatars }
        SurveyPanelView { id: survey }

        // Their handlers.
        UIManagerShop { platformShopCanvas: shop }
        UIManagerPlatformTournaments { platformTournamentCanvas: tournaments; tournamentGameCanvas: tournament }
        UIManagerPlatformGames { platformGamesCanvas: games }
        UIManagerRewards { platformGamesCanvas: games; dailyRewardsManager: dailyRewards; jackpotManager: jackpot }
        UIManagerProfile { profileCanvas: profile; avatarCanvas: avatars }
        UIManagerSurvey { surveyPanel: survey }
    }
}
