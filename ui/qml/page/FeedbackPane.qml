import QtQuick
import QtQuick.Layouts
import "../elements"

// Rating, feedback and the help pages.
SplitViewRenderer {
    objectName: "SplitViewFaqFeedback"

    GridRenderer {
        objectName: "SplitViewFaqFeedbackBlur"
        Layout.fillWidth: true
        ColumnLayout {
            width: parent.width
            spacing: 6
            PaneHeader {
                objectName: "FeedbackRateReviewHeaderTextBlock"
            }
            TextBlockRenderer {
                objectName: "RateDescriptionTextBlock"
                Layout.fillWidth: true
                wrap: true
            }
            ButtonRenderer {
                objectName: "RateButton"
            }
            PaneHeader {
                objectName: "FeedbackFeedbackBugReportHeaderTextBlock"
            }
            StackPanelRenderer {
                objectName: "FeedbackButtonStackPanel"
                HyperlinkRenderer {
                    objectName: "SendFeedbackHyperlink"
                }
            }
            HyperlinkRenderer {
                objectName: "SendMailHyperlink"
            }
            Row {
                spacing: 6
                TextBlockRenderer {
                    objectName: "OpenFaqWebsiteIconBlock"
                    iconFont: true
                    textStyle: "body"
                }
                HyperlinkRenderer {
                    objectName: "OpenFaqWebsiteHyperlink"
                    RunRenderer {
                        objectName: "FeedbackOpenFaqTextBlockHyperlink"
                    }
                }
            }
            TextBlockRenderer {
                objectName: "OpenFaqWebsiteTextBlock"
                Layout.fillWidth: true
                wrap: true
                textStyle: "caption"
            }
            Row {
                spacing: 6
                TextBlockRenderer {
                    objectName: "OpenTutorialsWebsiteIconBlock"
                    iconFont: true
                    textStyle: "body"
                }
                HyperlinkRenderer {
                    objectName: "OpenTutorialsWebsiteHyperlink"
                    RunRenderer {
                        objectName: "FeedbackOpenTutorialsTextBlockHyperlink"
                    }
                }
            }
            TextBlockRenderer {
                objectName: "OpenTutorialsWebsiteTextBlock"
                Layout.fillWidth: true
                wrap: true
                textStyle: "caption"
            }
        }
    }
}
