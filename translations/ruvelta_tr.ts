<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="tr_TR">
<context>
    <name>ActionRow</name>
    <message>
        <source>🔍 Zi&amp;nciri Getir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⏹ Durdur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunucunun sertifika zincirini getirir ve listeler; hiçbir şey kaydetmez.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Çalışan işlemi durdurur (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zinciri Getir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durdur</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CertificateChain</name>
    <message>
        <source>Çözülemeyen sertifika bloğu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaydedildi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaydedilmedi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geçerlilik sonu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(doldu)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(henüz değil)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CertificateDetails</name>
    <message>
        <source>Konu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternatif adlar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seri numarası</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anahtar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>İmza algoritması</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sertifika yetkilisi (CA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geçerlilik başlangıcı</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geçerlilik sonu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHA-256 parmak izi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHA-1 parmak izi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Açık anahtar pini (SHA-256, base64)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verenin sertifikası (CA Issuers)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>İptal durumu (OCSP)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CertificateSummary</name>
    <message>
        <source>yok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adı olmayan eğri, %1 bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (uyuşmuyor: imzalanan bölümde %2 yazıyor)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hayır</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evet, altındaki ara sertifika sınırı </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evet, altındaki ara sertifika sınırı geçersiz: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evet, altında en çok %1 ara sertifika</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(boş)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e-posta </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dizin adı (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kayıtlı kimlik </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gösterilemeyen ad türü</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>çözülemedi</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChainCertificateRun</name>
    <message>
        <source>📜 Zincirdeki %1. sertifika kaydediliyor: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ Sertifika bloğu bozuk: %1. sertifika</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChainFetchRun</name>
    <message>
        <source>🔍 Zincir listelendi: %1 sertifika</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChainPemRun</name>
    <message>
        <source>📦 Zincir PEM olarak kaydediliyor: %1 sertifika</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PEM Zincirini Kaydet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sertifika zincirinin tamamını kaydedeceğiniz PEM dosyasının konumunu seçin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-zincir</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChainSection</name>
    <message>
        <source>🔗 &amp;Sertifika Zinciri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>💾 DER olarak &amp;kaydet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zincirde ara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konu ya da veren içinde ara…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sertifika zinciri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📋 Ayrıntıları k&amp;opyala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ayrıntılar panoya kopyalandı: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📦 &amp;Zinciri PEM olarak kaydet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zincirin tamamını PEM olarak kaydet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📦 Zincir PEM olarak kaydedildi: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sertifika zinciri kaldırıldı</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eşleşen sertifika yok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sertifika eşleşiyor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sertifika ayrıntıları: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DER olarak kaydet: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ayrıntıları kopyala: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaynaktaki sertifikalar, sırasıyla. Birini seçin: ayrıntılarını okuyun, DER ya da PEM olarak kaydedin; ya da zincirin tamamını PEM olarak kaydedin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📄 PEM olarak kayd&amp;et</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📋 PE&amp;M&apos;i kopyala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PEM panoya kopyalandı: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PEM olarak kaydet: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PEM&apos;i kopyala: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>PEM Dosyası Seçin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL sertifikası içeren PEM dosyasını seçin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Reset] Tüm veriler temizlendi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Durdur] İşlem kullanıcı tarafından durduruldu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConvertButton</name>
    <message>
        <source>İşleniyor...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🚀 &amp;DER Dosyası Oluştur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durdurmak için Escape tuşuna basın.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebugPanel</name>
    <message>
        <source>🔍 Debug &amp;Bilgileri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🗑 &amp;Temizle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Günlüğü temizle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Günlük temizlendi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📋 Kopya&amp;la</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Günlüğü kopyala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Günlük panoya kopyalandı</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DerConversionRun</name>
    <message>
        <source>🔄 PEM&apos;den DER&apos;e dönüştürme başlatılıyor...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ PEM dosyası okunamadı</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ PEM&apos;de sertifika bloğu bulunamadı</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ İlk sertifika bloğu bozuk: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ Geçici dosya yazılamadı: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sertifika geçici klasöre yazılamadı: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DER Dosyasını Kaydet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DER formatındaki sertifika dosyasını kaydedeceğiniz konumu seçin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔧 x509 dönüştürme sonucu: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ DER dosyası yazılamadı: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📊 Çıktı DER dosya boyutu: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PEM Dosyasını Kaydet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PEM formatındaki sertifika dosyasını kaydedeceğiniz konumu seçin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadRun</name>
    <message>
        <source>🔍 Girilen URL: &apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔧 https öneki eklendi: &apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ URL ayrıştırılamadı: &apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🌐 Bağlanılan adres: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✉️ Önce düz metin, sonra STARTTLS: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ Proxy ayarı kullanılamıyor, doğrudan bağlanılıyor: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🛡️ Proxy üzerinden: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ Yazma hatası: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geçici klasör oluşturulamadı: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📁 Geçici dosya yolu: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔌 Proxy tüneli açıldı: 127.0.0.1:%1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ Proxy tüneli açılamadı: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📥 Sertifika indirimi başlatılıyor...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📥 İndirme sonucu: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📤 çıktı (ilk 500 karakter):
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ hata (ilk 300 karakter):
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📜 Bulunan sertifika sayısı: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: kaydedilen dosya bulunamadı</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>İndirilen zincir geçici klasöre kaydedilemedi: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📊 Kaydedilen PEM dosya boyutu: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaydedilen zincir dosyasında sertifika bulunamadı: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FailureReasons</name>
    <message>
        <source>Bağlantı reddedildi: %1 adresinde dinleyen bir sunucu yok.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunucu adı bulunamadı: %2. Adresi doğru yazdığınızdan emin olun.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ağa ulaşılamıyor: %1 adresine giden bir yol yok. İnternet bağlantınızı denetleyin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunucuya ulaşılamıyor: %2 ağda görünmüyor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bağlantı kurulamadı: %1 zamanında yanıt vermedi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunucu bağlantıyı kesti: %1 TLS el sıkışmasını yarıda bıraktı.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunucu bağlantıyı TLS el sıkışması bitmeden kapattı: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunucu TLS el sıkışmasını reddetti: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klasör bulunamadı: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bu klasöre yazma izniniz yok: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klasör salt okunur bir diskte: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diskte yer kalmadı: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk kotanız doldu: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bir klasör; yerine dosya yazılamaz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yoldaki bir ad klasör değil: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dosya adı çok uzun: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dosya boyutu sınırına ulaşıldı; %1 yazılamadı. Diskte ya da kotanızda yer açın.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenSSL sertifikayı okuyamadı: dosyadaki sertifika bloğu bozuk ya da eksik.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sertifikayı verenin sertifikası bulunamadı</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sertifika henüz geçerli değil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sertifikanın süresi dolmuş</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sertifika kendinden imzalı</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zincirin kökü kendinden imzalı ve bu bilgisayarın güvendiği bir kök değil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sertifikayı veren kök bu bilgisayarda yok (bilinmeyen veren)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ilk sertifika doğrulanamadı</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sertifika iptal edilmiş</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sertifika bu sunucu adına verilmemiş</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenSSL aracı kullanılamıyor: %1 «%2» diyor; OpenSSL %3 ya da daha yenisi gerekli. openssl paketini güncelleyin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenSSL aracı bulunamadı: %1. openssl paketini kurun.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenSSL aracı çalıştırılamıyor: %1 çalıştırılabilir bir dosya değil.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenSSL aracı başlatılamadı: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bir %1 sunucusu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> («%1»)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 adresinde %2 var, %3 değil.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Sertifikasını almak için şu adresi deneyin: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LDAP sunucusu %1 StartTLS isteğini reddetti (sonuç kodu %2): sunucuda TLS açık değil.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 adresindeki veritabanı sunucusunda TLS açık değil.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 STARTTLS sunmuyor: sunucu TLS&apos;e geçmeyi önermedi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 TLS ile başlamıyor: bu bağlantı noktasında %2 var. STARTTLS ile almak için şu adresi deneyin: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 TLS konuşmuyor: bu bağlantı noktasında düz HTTP konuşan bir sunucu var; sertifikası yok.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 TLS ile başlamıyor: bu bağlantı noktasındaki hizmet önce düz metin konuşuyor. STARTTLS ile almak için şu adresi deneyin: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 TLS konuşmuyor: bu bağlantı noktasında düz metin konuşan başka bir hizmet var.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> İlk söylediği: «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>END CERTIFICATE satırı kendi satırında değil ya da başka bir adla bitiyor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BEGIN ile END satırları arasındaki metin geçerli Base64 değil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base64&apos;ten önce başlık satırları var (şifreleme gibi), bir sertifika bloğunda olmaz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BEGIN ile END satırları arasında hiçbir şey yok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>baytlar bir sertifika olarak çözülemiyor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adres boş: bir web sitesi adresi ya da sunucu adı yazın.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bağlantı noktası 1 ile 65535 arasında olmalı: %1 geçersiz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adreste sunucu adı yok: &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:// adreslerinden sertifika alınamaz. Desteklenenler: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv6 adresini köşeli ayraç içinde yazın: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bu bir sunucu adresi değil: &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunucu %1 saniye içinde yanıt vermedi: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunucudan sertifika alınamadı: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy sunucusu %1 kullanıcı adı ve parola istiyor; bunları %2 içinde http://kullanıcı:parola@sunucu:port biçiminde verin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy sunucusu %1, %2 kullanıcı adını ve parolasını kabul etmedi. %3 içindeki kullanıcı adını ve parolayı denetleyin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy sunucusu %1 bağlantısını reddetti: %2 bu adrese izin vermiyor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunucu adı bulunamadı: %1 (%2 üzerinden). Adresi doğru yazdığınızdan emin olun.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bağlantı reddedildi: %1 adresinde dinleyen bir sunucu yok (%2 üzerinden).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 üzerinden %2 adresine %3 saniye içinde bağlanılamadı.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy sunucusuna ulaşılamadı: %1 (%2 ortam değişkeninden).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy sunucusu %1, %2 için tünel açmadı: yanıtı anlaşılamadı.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dönüştürme %1 saniye içinde bitmedi; %2 yazılmadı.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diskte yer kalmadı: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DER dosyası yazılamadı: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 salt okunur bir diskte; değiştirilemez.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dosyasını değiştirme izniniz yok; dosya olduğu gibi kaldı. Başka bir ad seçin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dosya bulunamadı: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bu bir dosya değil; bir klasör ya da özel bir aygıt: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dosya çok büyük: %1 (en çok %2 MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dosyayı okuma izniniz yok: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bu dosya zaten DER biçiminde görünüyor: %1. Dönüştürmeden kullanabilirsiniz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dosya metin olarak okunamadı, PEM dosyası değil: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dosya boş: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dosyada sertifika yok, yalnızca özel anahtar var: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bu bir sertifika isteği (CSR), sertifika değil: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sertifika bloğu yok: BEGIN ve END CERTIFICATE işaretlerinin her biri kendi satırının başında durmalı, openssl de böyle okur: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sertifika bloğu yarım kalmış, END CERTIFICATE satırı yok: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dosyada PEM biçiminde bir sertifika yok: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sertifika bozuk: %1 dosyasındaki ilk sertifika bloğunda %2; dosya eksik ya da değiştirilmiş olabilir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sertifika bozuk: zincirdeki %1. sertifika bloğunda %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sertifikanın bazı alanları çözülemedi: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sertifikanın süresi dolmuş: %1 tarihinde sona erdi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sertifika henüz geçerli değil: %1 tarihinde başlıyor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sertifikanın süresi yakında doluyor: %1 tarihinde sona eriyor (%2 gün kaldı).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sertifika %1 için verilmemiş: sertifikada hiçbir sunucu adı yok.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sertifika %1 için verilmemiş; verildiği adlar: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenSSL doğrulama hatası %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 klasörü yok. Var olan bir klasör seçin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bir klasör değil. Bir klasör seçin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 salt okunur bir diskte. Başka bir klasör seçin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 klasörüne yazma izniniz yok. Başka bir klasör seçin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunucunun sertifika zinciri doğrulanamadı: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sertifika yine de kaydedildi.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FooterSection</name>
    <message>
        <source>Version </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powered by Quessor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeaderSection</name>
    <message>
        <source>🔐 Sertifika Dönüştürücü</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL sertifikalarını PEM formatından DER formatına dönüştürün</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogView</name>
    <message>
        <source>Debug Bilgileri</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputSection</name>
    <message>
        <source>📤 Çıktı Ayarları</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DER dosyasının &amp;adını belirleyin (.der uzantısı otomatik eklenir)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dosya adı (uzantısız)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PemValidation</name>
    <message>
        <source>⚠️ PEM dosyası boş veya okunamıyor: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ BEGIN CERTIFICATE satırı bulunamadı</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ END CERTIFICATE satırı bulunamadı</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ PEM dosyası doğrulaması başarılı</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProcessingStep</name>
    <message>
        <source>Sertifika indiriliyor...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sertifika indirildi ✅</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DER formatına çevriliyor...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>İşlem tamamlandı ✅</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>İşlem başarısız ❌</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressSection</name>
    <message>
        <source>, başarılı</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, hata</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Sürücü</translation>
    </message>
</context>
<context>
    <name>QtFileDialogs</name>
    <message>
        <source>%1 zaten var.
Değiştirmek istiyor musunuz?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Evet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hayır</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tamam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PEM sertifikaları (*.pem *.crt *.cer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tüm Dosyalar (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportText</name>
    <message>
        <source>Kaydetme iptal edildi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>İşlem durduruldu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DER dosyası başarıyla oluşturuldu → </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PEM zinciri kaydedildi → </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geçersiz URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sertifika zinciri indirilemedi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PEM dosyası kaydedilemedi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>İndirilen dosya geçerli bir PEM sertifikası değil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PEM dosyası okunamadı</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sertifika bloğu bulunamadı</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dönüştürme başarısız</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geçici dosya hatası</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaydetme başarısız</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sertifikadan ilki kaydedildi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sertifikadan %2. sertifika kaydedildi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sertifika tek dosyada, kaynaktaki sırayla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klasör: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BAŞARILI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BAŞARISIZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PEM dosyası kaydedildi → </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sertifika zinciri getirildi: %1 sertifika</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RootColumn</name>
    <message>
        <source>🔄 Yeniden Başlat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yeniden başlatıldı</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yeniden başlatıldı: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> temizlendi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seçilen dosya</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dosya adı</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>durum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sertifika zinciri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>günlük</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Run</name>
    <message>
        <source>⚠️ Kullanıcı dosya kaydetme işlemini iptal etti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>💾 Çıktı %1 dosya yolu: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ Dosyayı değiştirme izni yok: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❌ PEM dosyası yazılamadı: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📊 Çıktı PEM dosya boyutu: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> bytes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectedFileCard</name>
    <message>
        <source>Seçilen dosya:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seçilen dosyayı kaldır</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seçilen dosya: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Yazılan adres kaldırıldı.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seçilen dosya kaldırıldı: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SourceSection</name>
    <message>
        <source>Bir web sitesinin SSL sertifikasını otomatik olarak indirir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilgisayarınızdan mevcut bir PEM dosyası seçin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DER Dosyası Oluştur düğmesi, bir adres yazıldığında ya da bir PEM dosyası seçildiğinde kullanılabilir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📥 Sertifika Kaynağını Seçin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Örnek: example.com veya https://www.example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seçenek 1: &amp;URL&apos;den İndir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VEYA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📂 &amp;PEM Dosyası Seç</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seçenek 2: Dosyadan Seç</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Seçilen dosya: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source> ve </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ Kopyalandı</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusBanner</name>
    <message>
        <source>📂 Klasörde &amp;göster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Başarılı</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uyarı</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ayrıntılar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilgi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klasörde göster: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klasör açılamadı</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bu bilgisayarda klasörü açacak bir dosya yöneticisi bulunamadı. Yolunu kopyalayıp kendiniz açabilirsiniz:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📋 Yolu kopyala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klasör yolu panoya kopyalandı: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolProcess</name>
    <message>
        <source>Process hatası: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
