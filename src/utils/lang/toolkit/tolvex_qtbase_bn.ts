<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>সব সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>খুলুন</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>হ্যাঁ</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>সবগুলোর জন্য হ্যাঁ</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>না</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>সবগুলোর জন্য না</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>বাতিল করে থামুন</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>আবার চেষ্টা করুন</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>উপেক্ষা করুন</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>বাদ দিন</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>সাহায্য</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>প্রয়োগ করুন</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>পুনরায় সেট করুন</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>ডিফল্ট ফিরিয়ে আনুন</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>সংরক্ষণ না করে বন্ধ করুন</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>যেখানে দেখুন:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>ফাইলের নাম:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>ফাইলের ধরন:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>খুলুন</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>খুলুন</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>এই নামে সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>বেছে নিন</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>ডিরেক্টরি খুঁজুন</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>পিছনে</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>সামনে</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>মূল ডিরেক্টরি</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>নতুন ফোল্ডার তৈরি করুন</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>নতুন ফোল্ডার তৈরি করুন</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>নতুন ফোল্ডার</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>নতুন ফোল্ডার</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>তালিকা দৃশ্য</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>বিস্তারিত দৃশ্য</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>ডিরেক্টরি:</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>সব ফাইল (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>সব ফাইল (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>ডিরেক্টরি</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>নাম বদলান</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>লুকানো ফাইল দেখান</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>সাম্প্রতিক স্থান</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>পিছনে যান</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>সামনে যান</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>মূল ডিরেক্টরিতে যান</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>তালিকা দৃশ্যে যান</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>বিস্তারিত দৃশ্যে যান</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 আগে থেকেই আছে।
আপনি কি এটি প্রতিস্থাপন করতে চান?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
ফাইল পাওয়া যায়নি।
ফাইলের সঠিক নাম দেওয়া হয়েছে কিনা দেখে নিন।</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
ডিরেক্টরি পাওয়া যায়নি।
ডিরেক্টরির সঠিক নাম দেওয়া হয়েছে কিনা দেখে নিন।</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>আপনি কি নিশ্চিত যে '%1' মুছতে চান?</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>'%1' লেখা থেকে সুরক্ষিত।
তবুও কি এটি মুছতে চান?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>ডিরেক্টরি মোছা যায়নি।</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ফাইল</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>সরান</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>নাম</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>আকার</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ধরন</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>ধরন</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>পরিবর্তনের তারিখ</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>কম্পিউটার</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>কম্পিউটার</translation>
    </message>
</context>
<context>
    <name>QInputDialog</name>
    <message>
        <source>Enter a value:</source>
        <translation>একটি মান লিখুন:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>পূর্বাবস্থায় ফেরান</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>পুনরায় করুন</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>কাটুন</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>কপি করুন</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>পেস্ট করুন</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>সব নির্বাচন করুন</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>পূর্বাবস্থায় ফেরান</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>পুনরায় করুন</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>কাটুন</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>কপি করুন</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>পেস্ট করুন</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>সব নির্বাচন করুন</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>সব নির্বাচন করুন</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>বিস্তারিত দেখান...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>বিস্তারিত লুকান...</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>মুদ্রণ করুন</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>মুদ্রণ করুন</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>বিকল্প &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>বিকল্প &lt;&lt;</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>ফাইলে মুদ্রণ করুন (PDF)</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>স্থানীয় ফাইল</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>PDF ফাইল লিখুন</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>সব পৃষ্ঠা</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>বিজোড় পৃষ্ঠা</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>জোড় পৃষ্ঠা</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 আগে থেকেই আছে।
আপনি কি এটির উপর লিখতে চান?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 একটি ডিরেক্টরি।
অন্য একটি ফাইলের নাম বেছে নিন।</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>ফাইল %1-এ লেখা যায় না।
অন্য একটি ফাইলের নাম বেছে নিন।</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>ফাইলে মুদ্রণ করুন ...</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>পৃষ্ঠার সংজ্ঞা সঠিক নয়</translation>
    </message>
    <message>
        <source>The &apos;From&apos; value cannot be greater than the &apos;To&apos; value.</source>
        <translation>'থেকে' মান 'পর্যন্ত' মানের চেয়ে বড় হতে পারে না।</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>বাম থেকে ডানে, উপর থেকে নিচে</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>ডান থেকে বামে, নিচ থেকে উপরে</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>&apos;প্রতি শিটে পৃষ্ঠা&apos; এবং &apos;পৃষ্ঠার সেট&apos; বিকল্প দুটি একসাথে ব্যবহার করা যায় না।
অনুগ্রহ করে এর একটি বন্ধ করুন।</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>বাম থেকে ডানে, নিচ থেকে উপরে</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>দুই-পৃষ্ঠা মুদ্রণের সেটিংসে দ্বন্দ্ব আছে। আপনি কি সেগুলো ঠিক করতে চান?</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 সঠিক বাক্যগঠন মেনে চলে না। পরিসর ও পৃষ্ঠা আলাদা করতে &apos;,&apos; এবং পরিসর নির্ধারণ করতে &apos;-&apos; ব্যবহার করুন, আর নিশ্চিত করুন যে পরিসরগুলো একে অপরের সাথে মিলে না যায়।</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>ডান থেকে বামে, উপর থেকে নিচে</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>নিচ থেকে উপরে, বাম থেকে ডানে</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>দুই-পৃষ্ঠা মুদ্রণের সেটিংসে দ্বন্দ্ব</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>নিচ থেকে উপরে, ডান থেকে বামে</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>উপর থেকে নিচে, বাম থেকে ডানে</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>উপর থেকে নিচে, ডান থেকে বামে</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Printer</source>
        <translation>প্রিন্টার</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>নাম:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>অবস্থান:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>ধরন:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>আউটপুট ফাইল:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>বৈশিষ্ট্য</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>প্রাকদর্শন</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Copies</source>
        <translation>কপি</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>কপির সংখ্যা:</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>মুদ্রণের পরিসর</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>সব মুদ্রণ করুন</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>পৃষ্ঠা</translation>
    </message>
    <message>
        <source>to</source>
        <translation>থেকে</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>বর্তমান পৃষ্ঠা</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>নির্বাচিত অংশ</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>বিকল্প</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>আউটপুট সেটিংস</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>ক্রমানুসারে সাজান</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>উল্টো ক্রমে</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>রঙের মোড</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>রঙিন</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>ধূসর মাত্রা</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>দুই পাশে মুদ্রণ</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>বন্ধ</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>লম্বা দিকে বাঁধাই</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>ছোট দিকে বাঁধাই</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>পৃষ্ঠার সেট:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>পৃষ্ঠা</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>কমা দিয়ে আলাদা করে পৃষ্ঠা বা পরিসর লিখুন। পরিসর হাইফেন দিয়ে আলাদা করা দুটি সংখ্যা দিয়ে লেখা হয়। যেমন: 3,5-7,9 লিখলে 3, 5, 6, 7 ও 9 নম্বর পৃষ্ঠা মুদ্রিত হয়।</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Page</source>
        <translation>পৃষ্ঠা</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>উন্নত</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>কিছু বিকল্পে দ্বন্দ্ব আছে। অনুগ্রহ করে সেগুলো ঠিক করুন।</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Paper</source>
        <translation>কাগজ</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>পৃষ্ঠার আকার:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>প্রস্থ:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>উচ্চতা:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>কাগজের উৎস:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>দিকবিন্যাস</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>খাড়া</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>আড়াআড়ি</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>মার্জিন</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>পৃষ্ঠা বিন্যাস</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>প্রতি শিটে পৃষ্ঠা:</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>পৃষ্ঠার ক্রম:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>নিজস্ব</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>মিলিমিটার (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>ইঞ্চি (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>পয়েন্ট (pt)</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>নিচের মার্জিন</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>ডান মার্জিন</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>পাইকা (P̸)</translation>
    </message>
    <message>
        <source>Didot (DD)</source>
        <translation>দিদো (DD)</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>উপরের মার্জিন</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>বাম মার্জিন</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>সিসেরো (CC)</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>উল্টো খাড়া</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>উল্টো আড়াআড়ি</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print Preview</source>
        <translation>মুদ্রণের প্রাকদর্শন</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>মুদ্রণ করুন</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>পরের পৃষ্ঠা</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>আগের পৃষ্ঠা</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>প্রথম পৃষ্ঠা</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>শেষ পৃষ্ঠা</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>প্রস্থে মানানসই</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>পৃষ্ঠায় মানানসই</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>বড় করুন</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>ছোট করুন</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>খাড়া</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>আড়াআড়ি</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>পৃষ্ঠা সেটআপ</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>পৃষ্ঠা সেটআপ</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>PDF-এ রপ্তানি করুন</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>একটি পৃষ্ঠা দেখান</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>মুখোমুখি পৃষ্ঠা দেখান</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>সব পৃষ্ঠার সারসংক্ষেপ দেখান</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>প্রিন্টারের বৈশিষ্ট্য</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>কাজের বিকল্প</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>উন্নত বিকল্পে দ্বন্দ্ব</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>পৃষ্ঠা সেটআপে দ্বন্দ্ব</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>কিছু উন্নত বিকল্পে দ্বন্দ্ব আছে। আপনি কি সেগুলো ঠিক করতে চান?</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>পৃষ্ঠা সেটআপের বিকল্পে দ্বন্দ্ব আছে। আপনি কি সেগুলো ঠিক করতে চান?</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>কাজ</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>শেষ:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>কোনোটি নয়</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>ব্যানার পৃষ্ঠা</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>রাত (18:00 থেকে 05:59)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>নির্দিষ্ট সময়</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>বিলের তথ্য:</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>নির্ধারিত মুদ্রণ:</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>গোপন</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>অতি গোপন</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>শুরু:</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>দিন (06:00 থেকে 17:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>দ্বিতীয় শিফট (16:00 থেকে 23:59)</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>কাজ নিয়ন্ত্রণ</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>সপ্তাহান্ত (শনিবার থেকে রবিবার)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>সাধারণ</translation>
    </message>
    <message>
        <source>Classified</source>
        <translation>শ্রেণীবদ্ধ গোপন</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>তৃতীয় শিফট (00:00 থেকে 07:59)</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>অনির্দিষ্টকাল স্থগিত রাখুন</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>এখনই মুদ্রণ করুন</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>গোপনীয়</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>কাজের অগ্রাধিকার:</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>অশ্রেণীবদ্ধ</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>Note</source>
        <translation>নোট</translation>
    </message>
    <message>
        <source>Letter / ANSI A</source>
        <translation>চিঠি / ANSI A</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>আইনি</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>খাম মোনার্ক</translation>
    </message>
    <message>
        <source>Architect A</source>
        <translation>স্থপতি A</translation>
    </message>
    <message>
        <source>Architect B</source>
        <translation>স্থপতি B</translation>
    </message>
    <message>
        <source>Architect C</source>
        <translation>স্থপতি C</translation>
    </message>
    <message>
        <source>Architect D</source>
        <translation>স্থপতি D</translation>
    </message>
    <message>
        <source>Architect E</source>
        <translation>স্থপতি E</translation>
    </message>
    <message>
        <source>Letter Extra</source>
        <translation>চিঠি বর্ধিত</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>চিঠি ছোট</translation>
    </message>
    <message>
        <source>Envelope You 4</source>
        <translation>খাম You 4</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>খাম US 10</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>খাম US 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>খাম US 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>খাম US 14</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>খাম PRC 1</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>খাম PRC 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>খাম PRC 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>খাম PRC 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>খাম PRC 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>খাম PRC 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>খাম PRC 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>খাম PRC 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>খাম PRC 9</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>খাম C65</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>খাম DL</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>খাম B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>খাম B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>খাম B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>খাম C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>খাম C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>খাম C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>খাম C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>খাম C4</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>খাম C5</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>খাম C6</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>খাম C7</translation>
    </message>
    <message>
        <source>Executive (7.5 x 10 in)</source>
        <translation>নির্বাহী (7.5 x 10 in)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>নিজস্ব</translation>
    </message>
    <message>
        <source>PRC 16K</source>
        <translation>PRC 16K</translation>
    </message>
    <message>
        <source>PRC 32K</source>
        <translation>PRC 32K</translation>
    </message>
    <message>
        <source>Quarto</source>
        <translation>কোয়ার্টো</translation>
    </message>
    <message>
        <source>PRC 32K Big</source>
        <translation>PRC 32K বড়</translation>
    </message>
    <message>
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>নির্বাহী (7.25 x 10.5 in)</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>পোস্টকার্ড</translation>
    </message>
    <message>
        <source>Tabloid / ANSI B</source>
        <translation>ট্যাবলয়েড / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>আমন্ত্রণের খাম</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>খাম Chou 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>খাম Chou 4</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>বিবরণী</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>জার্মান ভাঁজ কাগজ (8.5 x 12 in)</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>খাম PRC 10</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>খাম Kaku 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>খাম Kaku 3</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>খাম US 9</translation>
    </message>
    <message>
        <source>Super A</source>
        <translation>সুপার A</translation>
    </message>
    <message>
        <source>Super B</source>
        <translation>সুপার B</translation>
    </message>
    <message>
        <source>Fan-fold US (14.875 x 11 in)</source>
        <translation>মার্কিন ভাঁজ কাগজ (14.875 x 11 in)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>জার্মান আইনি ভাঁজ কাগজ (8.5 x 13 in)</translation>
    </message>
    <message>
        <source>Custom (%1in x %2in)</source>
        <translation>নিজস্ব (%1in x %2in)</translation>
    </message>
    <message>
        <source>Custom (%1mm x %2mm)</source>
        <translation>নিজস্ব (%1mm x %2mm)</translation>
    </message>
    <message>
        <source>Custom (%1CC x %2CC)</source>
        <translation>নিজস্ব (%1CC x %2CC)</translation>
    </message>
    <message>
        <source>Custom (%1DD x %2DD)</source>
        <translation>নিজস্ব (%1DD x %2DD)</translation>
    </message>
    <message>
        <source>Custom (%1pc x %2pc)</source>
        <translation>নিজস্ব (%1pc x %2pc)</translation>
    </message>
    <message>
        <source>Custom (%1pt x %2pt)</source>
        <translation>নিজস্ব (%1pt x %2pt)</translation>
    </message>
    <message>
        <source>Letter Plus</source>
        <translation>চিঠি প্লাস</translation>
    </message>
    <message>
        <source>Tabloid Extra</source>
        <translation>ট্যাবলয়েড বর্ধিত</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>ইতালীয় খাম</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>দ্বৈত পোস্টকার্ড</translation>
    </message>
    <message>
        <source>Legal Extra</source>
        <translation>আইনি বর্ধিত</translation>
    </message>
    <message>
        <source>Folio (8.27 x 13 in)</source>
        <translation>ফোলিও (8.27 x 13 in)</translation>
    </message>
    <message>
        <source>Ledger / ANSI B</source>
        <translation>খতিয়ান / ANSI B</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>ব্যক্তিগত খাম</translation>
    </message>
</context>
</TS>
